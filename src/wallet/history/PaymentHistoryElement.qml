import QtQuick
import Zinto.Ui

Panel {
    id: root

    required property var row
    readonly property bool isPending: row.status === "Pending"
    readonly property color statusColor: isPending ? Theme.token : row.status === "Failed" ? Theme.danger : Theme.go

    width: ListView.view ? ListView.view.width : 0
    height: 144
    radius: Theme.smallRadius
    color: isPending ? Qt.tint(Theme.panel, Qt.alpha(Theme.orange, 0.3)) : Theme.panel

    Label { x: 24; y: 16; width: 250; text: root.row.softDollarAmount; size: 52 }
    BodyText { x: 24; y: 78; width: 250; text: root.row.coinAmount; size: Theme.captionSize; color: Theme.quiet; wrapMode: Text.NoWrap; fontSizeMode: Text.HorizontalFit }
    BodyText { x: 306; width: 360; height: parent.height; text: root.row.date; size: Theme.captionSize; color: Theme.paper }
    Repeater {
        model: [294, 676]

        Rectangle {
            required property int modelData

            x: modelData
            y: 26
            width: 3
            height: 84
            color: root.isPending ? Theme.orange : Theme.muted
        }
    }
    Label {
        x: 696
        width: parent.width - x - 20
        height: parent.height
        term: root.row.status === "" ? "" : "History/" + root.row.status
        size: 40
        color: root.statusColor
    }
}
