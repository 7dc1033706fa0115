import QtQuick
import Zinto.Ui

// A player's picture on a ringed disc.
Rectangle {
    id: root

    property alias icon: picture.text
    property real size: 120
    property color ring: "white"

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Theme.accent
    border.width: Math.max(3, size / 24)
    border.color: ring

    Emoji { id: picture; anchors.centerIn: parent; size: root.size * 0.56 }
}
