import QtQuick
import Zinto.Ads
import Zinto.Rewards
import Zinto.Ui

DailyRewardsManager {
    id: root

    objectName: "DailyRewards"
    anchors.fill: parent
    visible: false
    claimButton: claim
    closeButton: close
    prizeWheelButton: wheel
    dailyRewardAdController: bonus
    confetti: cheer
    opening: ParallelAnimation {
        NumberAnimation { target: dimmer; property: "opacity"; from: 0.1; to: 1; duration: 250 }
        NumberAnimation { target: card; property: "scale"; from: 0; to: 1; duration: 450; easing.type: Easing.OutBack }
        NumberAnimation { target: gift; property: "rotation"; from: -50; to: 0; duration: 1000; easing.type: Easing.OutElastic }
        NumberAnimation { target: close; property: "scale"; from: 0; to: 1; duration: 200; easing.type: Easing.OutBack }
    }
    closing: ParallelAnimation {
        NumberAnimation { target: close; property: "scale"; to: 0; duration: 200; easing.type: Easing.InBack }
        NumberAnimation { target: card; property: "scale"; to: 0; duration: 500; easing.type: Easing.InBack }
        NumberAnimation { target: dimmer; property: "opacity"; to: 0.01; duration: 850; easing.type: Easing.InOutQuad }
    }

    Dimmer { id: dimmer }
    Item {
        id: card

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 70
        width: 1000
        height: root.showsBonus ? 1560 : 1460

        Behavior on height { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }

        Panel { anchors.fill: parent; radius: 64; lip: 14 }
        Ball {
            id: gift

            x: 410
            y: -100
            width: 180
            color: Theme.pink

            Emoji { anchors.centerIn: parent; text: "🎁"; size: 104 }
        }
        Label { x: 100; y: 92; width: 800; term: "Rewards/DailyTitle"; size: Theme.titleSize; color: Theme.token }
        Flow {
            x: 44
            y: 210
            width: 912
            spacing: 24

            Repeater {
                model: 7

                DailyRewardElementView {
                    required property int index

                    dayIndex: index + 1
                    width: index === 6 ? 912 : 288
                }
            }
        }
        SlabButton { id: claim; objectName: "Claim"; x: 220; y: 1250; width: 560; visible: root.hasClaimableDay; term: "Rewards/Claim" }
        BodyText {
            x: 60
            y: 1250
            width: 880
            height: 160
            visible: !root.hasClaimableDay && !root.showsBonus && !root.showsWheelButton
            term: "Rewards/ComeBack"
            color: Theme.quiet
        }
        SlabButton {
            id: wheel

            objectName: "Spin"
            x: 180
            y: 1250
            width: 640
            visible: root.showsWheelButton
            scale: root.showsWheelButton ? 1 : 0
            term: "Rewards/SpinWheel"
            color: Theme.pink

            Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutBack } }
        }
        DailyRewardAdController {
            id: bonus

            objectName: "Bonus"
            x: 44
            y: 1242
            width: 912
            height: 266
            scale: 0
            adsButton: ad

            Well { anchors.fill: parent }
            PrizePile { x: 30; y: 33; size: 200; currency: bonus.currency; grade: 2 }
            Label { x: 250; y: 10; width: 630; height: bonus.isClickAvailable ? 100 : 246; term: bonus.infoTerm; size: 44; wrapMode: Text.Wrap; fontSizeMode: Text.Fit }
            AdButton { id: ad; objectName: "Ad"; x: 285; y: 116; height: 130; visible: bonus.isClickAvailable; showsSkipAds: bonus.showsSkipAds }
        }
        IconButton { id: close; objectName: "Close"; x: 896; y: -36; icon: "close"; color: Theme.danger; radius: 60 }
    }
    Confetti { id: cheer }
}
