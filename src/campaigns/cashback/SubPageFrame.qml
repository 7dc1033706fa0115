import QtQuick
import Zinto.Ui

// A heading with a back button, above a column that scrolls.
Item {
    id: root

    property alias headerTerm: header.term
    readonly property alias backButton: back
    default property alias content: column.data

    anchors.fill: parent
    onVisibleChanged: scroll.contentY = 0

    IconButton { id: back; objectName: "Back"; x: Theme.margin; y: 44; icon: "back" }
    Label { id: header; x: 190; y: 44; width: root.width - 2 * x; height: Theme.touch; size: 68 }
    ScrollArea {
        id: scroll
        anchors.fill: parent
        anchors.topMargin: Theme.topBarHeight
        anchors.bottomMargin: Theme.bottomBarHeight - 70
        contentHeight: column.height + 130

        Column { id: column; x: 48; y: 10; width: 984; spacing: 32 }
    }
}
