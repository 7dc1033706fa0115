import QtQuick
import Zinto.Ball

// The grass and its lines, under everything.
Item {
    id: root

    required property real unit
    required property PitchScene scene

    readonly property point topLeft: unit > 0 ? scene.place(-3, 5.6) : Qt.point(0, 0)
    readonly property point bottomRight: unit > 0 ? scene.place(3, -3.6) : Qt.point(0, 0)

    Rectangle {
        x: root.topLeft.x
        y: root.topLeft.y
        width: root.bottomRight.x - root.topLeft.x
        height: root.bottomRight.y - root.topLeft.y
        radius: 0.6 * root.unit
        clip: true
        gradient: Gradient {
            GradientStop { position: 0; color: "#1f9a5c" }
            GradientStop { position: 1; color: "#137a46" }
        }

        Repeater {
            model: 9

            Rectangle {
                required property int index
                y: index * parent.height / 9
                width: parent.width
                height: parent.height / 18
                color: "#10ffffff"
            }
        }

        Rectangle {
            anchors.centerIn: parent
            width: parent.width
            height: 6
            color: "#60ffffff"
        }

        Rectangle {
            anchors.centerIn: parent
            width: 2.2 * root.unit
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 6
            border.color: "#60ffffff"
        }
    }
}
