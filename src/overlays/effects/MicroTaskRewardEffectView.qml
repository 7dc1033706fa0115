import QtQuick
import Zinto.Overlays
import Zinto.Ui

MicroTaskRewardEffect {
    id: root

    readonly property int centerParticleSparkleDelay: 250
    readonly property int currencyParticleDelay: 800
    // These two count from the currency's particles on.
    readonly property int dolarIconScaleUpDownDelay: 980
    readonly property int endDelay: 2700

    objectName: "MicroTaskRewardEffect"
    anchors.fill: parent
    sound: "Overlays/task"
    timeline: ParallelAnimation {
        PropertyAction { target: banner; property: "widthScale"; value: 0 }
        PropertyAction { target: glow; property: "opacity"; value: 0 }
        NumberAnimation { target: shade; property: "opacity"; from: 0; to: 0.75; duration: 250 }

        // One big coin swells and trembles until it bursts.
        SequentialAnimation {
            NumberAnimation { target: prize; property: "scale"; from: 0; to: 1; duration: 380; easing.type: Easing.OutBack }
            NumberAnimation { target: prize; property: "rotation"; from: -7; to: 7; duration: 80; loops: 4; easing.type: Easing.SineCurve }
            NumberAnimation { target: prize; property: "scale"; to: 1.3; duration: 100; easing.type: Easing.InQuad }
            PropertyAction { target: prize; properties: "scale,rotation"; value: 0 }
        }
        After {
            delay: 250
            NumberAnimation { target: banner; property: "widthScale"; from: 0; to: 1; duration: 460; easing.type: Easing.OutBack }
        }
        After {
            delay: root.centerParticleSparkleDelay
            ScriptAction { script: sparkles.play() }
        }
        After {
            delay: root.currencyParticleDelay
            ParallelAnimation {
                ScriptAction { script: confetti.play() }
                NumberAnimation { target: wave; property: "progress"; from: 0; to: 1; duration: 600 }
                NumberAnimation { target: coins; property: "progress"; from: 0; to: 1; duration: 1400 }
                NumberAnimation { target: glow; property: "rotation"; from: 0; to: 240; duration: 2700 }

                After { delay: 100; NumberAnimation { target: glow; property: "opacity"; from: 0; to: 1; duration: 250 } }
                After { delay: 1500; NumberAnimation { target: glow; property: "opacity"; to: 0; duration: 250 } }
                After { delay: root.dolarIconScaleUpDownDelay; IconPulse { icon: banner.icon } }
                After {
                    delay: root.dolarIconScaleUpDownDelay
                    NumberAnimation { target: banner.label; property: "scale"; to: 0; duration: 300; easing.type: Easing.InBack }
                    ScriptAction { script: { root.OnMoneyEffectReachedTarget(); banner.sparkles.play() } }
                    NumberAnimation { target: banner.label; property: "scale"; to: 1; duration: 300; easing.type: Easing.OutBack }
                }
                After {
                    delay: root.endDelay - 300
                    ParallelAnimation {
                        NumberAnimation { target: banner; property: "widthScale"; to: 0; duration: 300; easing.type: Easing.InBack }
                        NumberAnimation { target: shade; property: "opacity"; to: 0; duration: 300 }
                    }
                }
            }
        }
    }

    Rectangle { id: shade; anchors.fill: parent; color: Theme.shade }
    Rays { id: glow; anchors.centerIn: banner; size: 1000; turns: false; color: Theme.money }
    Shockwave { id: wave; anchors.centerIn: parent; size: 960 }

    Item {
        id: prize
        anchors.centerIn: parent

        Glow { anchors.centerIn: parent; size: 900; color: Theme.money }
        CurrencyIcon { anchors.centerIn: parent; size: 360; currency: "money" }
    }

    Burst { id: sparkles; anchors.centerIn: parent; count: 32; size: 76; speed: 760; gravity: 0; color: Theme.token }
    Confetti { id: confetti; opacity: shade.opacity / 0.75 }
    RewardBanner { id: banner; y: 380; text: root.balance }

    CoinFlight {
        id: coins
        from: Qt.point(root.width / 2, root.height / 2)
        to: banner.iconCentre
        currency: "money"
        count: 26
        size: 116
        reach: 400
    }
}
