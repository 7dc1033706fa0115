import QtQuick
import Zinto.Ui

// A goal mouth: the opponents' at the top, the player's own at the bottom.
Rectangle {
    id: root

    property bool isOwn

    color: "#30ffffff"
    border.width: 5
    border.color: root.isOwn ? Theme.info : Theme.danger

    Grid {
        anchors.fill: parent
        anchors.margins: 6
        columns: 10
        clip: true

        Repeater {
            model: 30

            Rectangle {
                width: (root.width - 12) / 10
                height: width
                color: "transparent"
                border.width: 2
                border.color: "#50ffffff"
            }
        }
    }
}
