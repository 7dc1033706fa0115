pragma ComponentBehavior: Bound
import QtQuick
import Zinto.Rewards
import Zinto.Ui

DailyRewardElement {
    id: root

    objectName: "Day" + dayIndex
    width: 288
    height: 320
    button: tile
    claimedAnimation: SequentialAnimation {
        NumberAnimation { targets: [tile, pictures]; property: "scale"; to: 1.2; duration: 130; easing.type: Easing.OutQuad }
        NumberAnimation { targets: [tile, pictures]; property: "scale"; to: 1; duration: 170; easing.type: Easing.OutBack }
    }

    Button {
        id: tile

        width: root.width
        height: root.height
        givesFeedback: false

        Slab {
            anchors.fill: parent
            radius: 36
            color: root.isClaimed ? Theme.disabled : root.isClaimable ? Theme.go : Theme.orange

            Label { x: 12; width: parent.width - 24; height: 66; text: root.dayIndex + ". " + qsTrId("Rewards/Day"); size: 42 }
            Well { anchors.fill: parent; anchors.margins: 8; anchors.topMargin: 66; radius: 28 }
            Glow { anchors.centerIn: pictures; size: 240; visible: root.isClaimable }
            Row {
                id: pictures

                anchors.horizontalCenter: parent.horizontalCenter
                y: 150 - height / 2
                opacity: root.isClaimed ? 0.3 : 1

                Repeater {
                    id: piles

                    model: root.gifts

                    PrizePile {
                        required property var row

                        size: Math.min(146, (root.width - 40) / Math.max(1, piles.count))
                        currency: row.currency
                        grade: row.grade
                    }
                }
            }
            Ball {
                objectName: "Claimed"
                anchors.centerIn: pictures
                width: 104
                visible: root.isClaimed
                color: Theme.go

                Icon { anchors.centerIn: parent; name: "check" }
            }
            Label {
                x: 18
                y: 220
                width: parent.width - 36
                height: 76
                text: root.rewardText
                size: 36
                wrapMode: Text.Wrap
                fontSizeMode: Text.Fit
                color: root.isClaimed ? Theme.quiet : "white"
            }
            Shine { radius: 36; playing: root.isClaimable }
        }
        Badge { x: parent.width - 40; y: -14; visible: root.isClaimable; text: "!" }
    }
}
