import QtQuick
import Zinto.Ui

// A flash and a ring that spread from this item's position as `progress` goes from 0 to 1.
Item {
    id: root

    property real progress
    property real size: 700
    property color color: Theme.money

    visible: progress > 0 && progress < 1
    opacity: 1 - progress
    scale: 1 - Math.pow(1 - progress, 3)

    Glow { anchors.centerIn: parent; size: root.size * 1.2; color: root.color }

    Rectangle {
        anchors.centerIn: parent
        width: root.size
        height: width
        radius: width / 2
        color: "transparent"
        border.width: 4 + 26 * (1 - root.progress)
        border.color: Qt.tint(root.color, "#99ffffff")
    }
}
