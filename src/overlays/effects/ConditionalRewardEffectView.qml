import QtQuick
import Zinto.Overlays
import Zinto.Ui

// It plays over a running game, so it stays small and darkens nothing.
ConditionalRewardEffect {
    id: root

    objectName: "ConditionalRewardEffect"
    anchors.fill: parent
    sound: "Overlays/pickup"
    timeline: ParallelAnimation {
        MoneyTrack { effect: root; banner: banner; coins: coins; wave: wave; restY: 50 }
        ScriptAction { script: sparkles.play() }
        NumberAnimation { target: tag; property: "scale"; from: 0; to: 1; duration: 320; easing.type: Easing.OutBack }
        NumberAnimation { target: tag; property: "rise"; from: 40; to: 170; duration: 1400; easing.type: Easing.OutCubic }
        NumberAnimation { target: tag; property: "opacity"; from: 1; to: 0; duration: 1400; easing.type: Easing.InExpo }
    }

    Shockwave { id: wave; x: root.spawnPosition.x; y: root.spawnPosition.y; size: 420 }
    Burst { id: sparkles; x: wave.x; y: wave.y; count: 16; color: Theme.token }
    RewardBanner { id: banner; text: root.balance }
    CoinFlight { id: coins; from: root.spawnPosition; to: banner.iconCentre; currency: "money"; count: 8; size: 76; reach: 150; duration: 1200 }

    Badge {
        id: tag

        property real rise

        objectName: "Amount"
        x: Math.max(Theme.gap, Math.min(root.width - width - Theme.gap, root.spawnPosition.x - width / 2))
        y: Math.max(240, root.spawnPosition.y - rise - height / 2)
        text: root.amount
        size: 64
        color: Qt.darker(Theme.money, 1.25)
        border.width: 5
    }
}
