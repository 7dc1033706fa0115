import QtQuick
import Zinto.Ui

// A comet whose tail points back to where it set out.
Item {
    id: root

    property string text
    property point from

    Component.onCompleted: { x = from.x; y = from.y }

    Rectangle {
        y: -height / 2
        width: Math.min(280, Math.hypot(root.from.x - root.x, root.from.y - root.y))
        height: 34
        transformOrigin: Item.Left
        rotation: Math.atan2(root.from.y - root.y, root.from.x - root.x) * 180 / Math.PI
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop { position: 0; color: Theme.token }
            GradientStop { position: 1; color: Qt.alpha(Theme.token, 0) }
        }
    }
    Glow { anchors.centerIn: parent; size: 220 }
    Rectangle { anchors.centerIn: parent; width: 84; height: 84; radius: 42; color: "#fff3c4" }
    Label { anchors.centerIn: parent; width: 76; text: root.text; color: Theme.ink }
}
