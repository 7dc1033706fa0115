pragma ComponentBehavior: Bound
import QtQuick
import Zinto.Ui

// A glass drum whose balls lie in a heap, or tumble while it spins.
Item {
    id: root

    property bool spins
    property real lift: spins ? 1 : 0
    property real phase

    width: 600
    height: 660

    Behavior on lift { NumberAnimation { duration: 600; easing.type: Easing.InOutQuad } }
    NumberAnimation on phase { from: 0; to: 2 * Math.PI; duration: 6000; loops: Animation.Infinite; running: root.visible && root.lift > 0 }

    Glow { x: -150; y: -160; size: 900; color: Theme.pink; opacity: 0.4 + 0.4 * root.lift }
    Slab { x: 180; y: 520; width: 240; height: 100; radius: 20; color: Theme.muted }
    Slab { x: 90; y: 586; width: 420; height: 74; radius: 30; color: Theme.token }
    Rectangle { x: 20; width: 560; height: 560; radius: 280; color: "#e0201456"; border.width: 14; border.color: Theme.token }
    Repeater {
        // Where each ball rests, from the drum's centre.
        model: [[-90, 196], [0, 216], [90, 196], [-168, 138], [168, 138], [-45, 124], [45, 124],
                [-122, 66], [122, 66], [0, 48], [-206, 50], [206, 50], [-66, -10], [66, -10]]

        JackpotBall {
            required property var modelData
            required property int index
            readonly property real heading: root.phase * (3 + index % 3) * (index % 4 ? 1 : -1) + index * 2.4
            readonly property real reach: 135 + 80 * Math.sin(root.phase * (5 + index % 4) + index)

            x: 254 + modelData[0] * (1 - root.lift) + Math.cos(heading) * reach * root.lift
            y: 234 + modelData[1] * (1 - root.lift) + Math.sin(heading) * reach * root.lift
            width: 92
            ballType: index % 5
        }
    }
    Rectangle { x: 110; y: 84; width: 170; height: 56; radius: 28; rotation: -38; color: "#30ffffff" }
}
