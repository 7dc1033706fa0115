pragma ComponentBehavior: Bound

import QtQuick
import Zinto.Ui
import Zinto.Wordblock

Mask {
    id: root

    property bool isHeated
    property real heat: isHeated ? 1 : 0
    readonly property color eyeColor: Qt.tint("#00ffee", Qt.rgba(1, 0.1, 0.05, heat))

    width: 280
    height: 224
    transformOrigin: Item.Bottom
    scale: mood === Mask.Happy ? 1.12 : mood === Mask.Sad ? 0.92 : 1
    rotation: mood === Mask.Sad ? -7 : 0

    Behavior on heat { NumberAnimation { duration: root.isHeated ? 9000 : 0 } }
    Behavior on scale { NumberAnimation { duration: 450; easing.type: Easing.OutElastic } }
    Behavior on rotation { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }

    Item {
        SequentialAnimation on y {
            running: root.visible
            loops: Animation.Infinite

            NumberAnimation { to: -8; duration: 1300; easing.type: Easing.InOutSine }
            NumberAnimation { to: 0; duration: 1300; easing.type: Easing.InOutSine }
        }

        Picture { width: 280; height: 224; source: "art/mask.svg" }
        Repeater {
            model: [-1, 1]

            Item {
                id: eye

                required property int modelData

                x: 140 + 34 * modelData
                y: 122

                Rectangle { anchors.centerIn: parent; width: 34; height: root.mood === Mask.Happy ? 14 : 30; radius: 15; color: root.eyeColor; scale: 0.8 + 0.5 * root.heat }
                Rectangle { x: -25; y: -32; width: 50; height: 11; radius: 5; color: "#5a2d10"; rotation: eye.modelData * (root.mood === Mask.Sad ? 20 : root.mood === Mask.Angry ? -24 : 0) }
            }
        }
        Picture { x: 95; y: 164; width: 90; height: 40; source: "art/mouth.svg"; rotation: root.mood >= Mask.Sad ? 180 : 0; scale: root.mood === Mask.Happy ? 1.2 : 0.85 }
    }
}
