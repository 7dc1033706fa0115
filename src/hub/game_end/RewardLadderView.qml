import QtQuick
import Zinto.Hub
import Zinto.Ui

RewardLadder {
    id: root
    readonly property int elementGapX: 312
    objectName: "Ladder"
    width: 1000
    height: 420
    endRewardingParticleUi: shower
    transform: Scale { origin.y: root.height / 2; yScale: root.unfolding }

    Panel { anchors.fill: parent; radius: 56 }
    Label { x: 48; y: 24; width: 904; height: 70; term: "GameEnd/Ladder" }

    Item {
        x: 32
        y: 96
        width: 3 * root.elementGapX
        height: 310
        clip: true
        visible: root.isAvailable

        Row {
            x: -(root.elementGapX * root.shift + 1)

            Repeater {
                model: root.rewards

                LadderStep {
                    required property int index
                    required property string modelData
                    width: root.elementGapX
                    number: index + 1
                    reward: modelData
                    ticking: number < root.level ? 1 : number === root.level ? root.ticking : 0
                    isPlayed: number <= root.level
                    isNext: number === root.level + 1
                    announcing: root.announcing
                }
            }
        }
    }

    TokenShowerView { id: shower; x: 32 + root.elementGapX * (root.level - root.shift - 0.5); y: 230 }

    Column {
        objectName: "NoReward"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        spacing: 28
        visible: !root.isAvailable

        BodyText { width: 904; term: "GameEnd/LadderDone"; size: 36; color: Theme.quiet }

        Well {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 460
            height: 150

            Icon { x: 48; anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 80; color: Theme.token }
            Label { objectName: "LeftTime"; x: 140; width: 290; height: parent.height; text: root.leftTimeText; size: 96 }
        }
    }
}
