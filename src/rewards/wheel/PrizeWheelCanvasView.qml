pragma ComponentBehavior: Bound
import QtQuick
import Zinto.Rewards
import Zinto.Ui

PrizeWheelCanvas {
    id: root

    objectName: "PrizeWheel"
    anchors.fill: parent
    visible: false
    slotCount: 8
    spin: SequentialAnimation {
        NumberAnimation { target: wheel; property: "rotation"; from: 0; to: -14; duration: 400; easing.type: Easing.OutQuad }
        NumberAnimation { target: wheel; property: "rotation"; to: 1800; duration: 4000; easing.type: Easing.OutCubic }
        ScriptAction { script: sparks.play() }
        PauseAnimation { duration: 700 }
    }

    Backdrop { Blocker {} }
    Rays { anchors.centerIn: parent; size: 1500; opacity: 0.4 }
    Label { anchors.bottom: wheel.top; anchors.bottomMargin: 170; x: 60; width: 960; term: "Rewards/PrizeWheel"; size: 110; color: Theme.token }
    Picture {
        id: wheel

        anchors.centerIn: parent
        width: 980
        height: 980
        source: "art/wheel.svg"

        Repeater {
            model: 16

            Item {
                id: spoke

                required property int index

                anchors.fill: parent
                rotation: index * 22.5

                Ball { x: 478; y: 14; width: 24; color: (spoke.index + Math.round(wheel.rotation / 90)) % 2 ? "white" : Theme.orange }
            }
        }
        Repeater {
            model: root.prizeElements

            Item {
                id: slot

                required property var row
                required property int index

                objectName: "Slot" + index
                anchors.fill: parent
                rotation: index * 360 / root.slotCount

                Label { x: 380; y: 90; width: 220; text: slot.row.amount; size: 66 }
                PrizePile { x: 425; y: 180; size: 130; currency: slot.row.currency; grade: slot.row.grade }
            }
        }
    }
    Icon { anchors.centerIn: parent; name: "star"; size: 96 }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: wheel.y - 84
        width: 120
        height: 160
        source: "art/pointer.svg"
        transformOrigin: Item.Top
        // Each passing border flicks it aside.
        rotation: -2 * Math.max(0, 10 - Math.abs((wheel.rotation + 360) % 45 - 22.5))
    }
    Burst { id: sparks; x: root.width / 2; y: wheel.y - 30; count: 40; color: Theme.token }
}
