import QtQuick
import Zinto.Ball
import Zinto.Ui

// The two halves of the screen, each a flipper's button. They show what is held and take no presses themselves.
Item {
    id: root

    required property PitchScene scene

    anchors.fill: parent

    Repeater {
        model: [false, true]

        Rectangle {
            id: button

            required property bool modelData
            readonly property bool pressed: modelData ? root.scene.rightPressed : root.scene.leftPressed

            objectName: modelData ? "RightFlipperButton" : "LeftFlipperButton"
            x: modelData ? root.width - width - 30 : 30
            y: root.height - 480
            width: 150
            height: 150
            radius: 75
            color: pressed ? "#c0ffc53d" : "#50150c3d"
            border.width: 6
            border.color: pressed ? "#fff3c4" : "#80f4efff"

            Picture {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: button.pressed ? -8 : 0
                width: 90
                height: 90
                source: "art/pad.svg"
                rotation: button.modelData ? 20 : -20
            }
        }
    }
}
