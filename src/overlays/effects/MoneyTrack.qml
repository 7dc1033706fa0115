import QtQuick
import Zinto.Overlays
import Zinto.Ui

// The banner drops in, the coins fly to it, the balance changes, and the banner leaves.
ParallelAnimation {
    id: root

    required property RewardEffectBase effect
    required property RewardBanner banner
    required property CoinFlight coins
    required property Shockwave wave
    property real restY: 230

    NumberAnimation { target: root.wave; property: "progress"; from: 0; to: 1; duration: 600 }
    NumberAnimation { target: root.coins; property: "progress"; from: 0; to: 1; duration: root.coins.duration }
    NumberAnimation { target: root.banner; property: "y"; from: -320; to: root.restY; duration: 460; easing.type: Easing.OutBack }

    After {
        delay: root.coins.duration * (1 - root.coins.stagger)
        ScriptAction { script: { root.effect.OnMoneyEffectReachedTarget(); root.banner.sparkles.play() } }
        ParallelAnimation {
            IconPulse { icon: root.banner.icon }
            NumberAnimation { target: root.banner.label; property: "scale"; from: 1.35; to: 1; duration: 400; easing.type: Easing.OutBack }
            ColorAnimation { target: root.banner.label; property: "color"; from: Theme.money; to: "white"; duration: 900 }
        }
        NumberAnimation { target: root.banner; property: "y"; to: -320; duration: 350; easing.type: Easing.InBack }
    }
}
