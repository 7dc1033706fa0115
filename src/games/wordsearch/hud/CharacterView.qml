import QtQuick
import Zinto.Ui
import Zinto.Wordsearch

Character {
    id: root

    readonly property bool isGlad: mood === Character.Happy || mood === Character.GoodJob
    readonly property bool isDown: mood === Character.Sad || mood === Character.LifeLost
    readonly property bool isTense: mood === Character.Worried || mood === Character.Angry
    // Swings between -1 and 1, faster the more it is stirred.
    property real beat
    property real blink
    property real wingLift: mood === Character.GoodJob ? 120 : isGlad ? 60 : isTense ? 20 + take * 90 : 0
    property real browTilt: mood === Character.Angry ? 24 : isDown || isTense ? -22 : 0
    property real lid: mood === Character.LifeLost ? 0.9 : isDown ? 0.5 : 0

    width: 230
    height: 250

    Behavior on wingLift { NumberAnimation { duration: 180; easing.type: Easing.OutBack } }
    Behavior on browTilt { NumberAnimation { duration: 150 } }
    Behavior on lid { NumberAnimation { duration: 150 } }

    FrameAnimation {
        property real phase

        running: root.visible
        onTriggered: {
            phase += frameTime * (root.isTense ? 26 : root.isGlad ? 15 : 2.4)
            root.beat = Math.sin(phase)
            root.blink = elapsedTime % 3.4 < 0.12 ? 1 : 0
        }
    }

    Item {
        width: root.width
        height: root.height
        y: root.isGlad ? -22 * Math.abs(root.beat) : root.lid * 14 + root.beat * 3
        rotation: root.isTense ? root.beat * 2.5 : root.mood === Character.LifeLost ? -12 * root.lid : 0
        transformOrigin: Item.Bottom

        Picture { anchors.fill: parent; source: "art/owl.svg" }

        Repeater {
            model: [-1, 1]

            Item {
                id: side
                required property int modelData

                x: root.width / 2
                transform: Scale { xScale: side.modelData }

                Rectangle {
                    x: 62; y: 124; width: 42; height: 96; radius: 21
                    color: "#6a45c9"
                    antialiasing: true
                    transformOrigin: Item.Top
                    rotation: -root.wingLift * (1 + root.beat * 0.18)
                }

                Rectangle {
                    x: 3; y: 58; width: 76; height: 76; radius: 38
                    border.width: 6
                    border.color: Theme.token

                    Rectangle {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: root.isGlad ? -4 : 6
                        width: root.isTense ? 22 : 36
                        height: Math.max(6, width * (1 - Math.max(root.lid, root.blink)))
                        radius: height / 2
                        color: Theme.ink
                    }
                }

                Rectangle { x: 14; y: 42; width: 58; height: 13; radius: 6; color: "#3c2585"; antialiasing: true; rotation: -root.browTilt }
            }
        }
    }
}
