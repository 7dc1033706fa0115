import QtQuick
import Zinto.Ui

Item {
    property alias term: label.term
    readonly property alias viewAllButton: button

    width: parent.width
    height: Theme.touch

    Label { id: label; x: Theme.margin; height: parent.height; size: 54 }
    Button {
        id: button
        objectName: "ViewAll"
        anchors.right: parent.right
        width: 340
        height: parent.height

        Label { anchors.right: arrow.left; anchors.rightMargin: 8; height: parent.height; term: "campaigns/ViewAll"; size: 36; color: Theme.token }
        Icon { id: arrow; x: parent.width - Theme.margin - width; anchors.verticalCenter: parent.verticalCenter; name: "forward"; size: 36; color: Theme.token }
    }
}
