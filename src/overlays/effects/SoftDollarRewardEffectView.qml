import QtQuick
import Zinto.Overlays
import Zinto.Ui

SoftDollarRewardEffect {
    id: root

    objectName: "SoftDollarRewardEffect"
    anchors.fill: parent
    sound: "Overlays/money"
    timeline: ParallelAnimation {
        MoneyTrack { effect: root; banner: banner; coins: coins; wave: wave }
        ScriptAction { script: sparkles.play() }
        NumberAnimation { target: rays; property: "scale"; from: 0.2; to: 1.2; duration: 1200; easing.type: Easing.OutCubic }
        NumberAnimation { target: rays; property: "opacity"; from: 1; to: 0; duration: 1300; easing.type: Easing.InCubic }
    }

    Rays { id: rays; anchors.centerIn: parent; size: 1000; color: Theme.money }
    Shockwave { id: wave; anchors.centerIn: parent; size: 860 }
    Burst { id: sparkles; anchors.centerIn: parent; count: 36; size: 70; speed: 900; life: 1000; color: Theme.token }
    RewardBanner { id: banner; text: root.balance }

    CoinFlight {
        id: coins
        from: Qt.point(root.width / 2, root.height / 2)
        to: banner.iconCentre
        currency: "money"
        count: 22
        size: 116
        reach: 360
        duration: 1600
    }
}
