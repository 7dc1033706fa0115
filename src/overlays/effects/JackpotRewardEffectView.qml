import QtQuick
import Zinto.Overlays
import Zinto.Ui

JackpotRewardEffect {
    id: root

    readonly property real defaultPos: 40
    readonly property real targetPos: 300

    objectName: "JackpotRewardEffect"
    anchors.fill: parent
    sound: "Overlays/tokens"
    timeline: ParallelAnimation {
        PropertyAction { target: banner; property: "scale"; value: 0 }
        PropertyAction { target: banner; property: "y"; value: root.defaultPos }

        After {
            delay: 250
            ParallelAnimation {
                NumberAnimation { target: banner; property: "y"; from: root.defaultPos; to: root.targetPos; duration: 1000; easing.type: Easing.OutBack }
                NumberAnimation { target: banner; property: "scale"; from: 0; to: 1; duration: 460; easing.type: Easing.OutBack }
                NumberAnimation { target: coins; property: "progress"; from: 0; to: 1; duration: 1650 }
                NumberAnimation { target: wave; property: "progress"; from: 0; to: 1; duration: 600 }
                ScriptAction { script: sparkles.play() }
            }
        }
        After {
            delay: 1420
            ScriptAction { script: banner.sparkles.play() }
            IconPulse { icon: banner.icon }
        }
        After {
            delay: 2250
            NumberAnimation { target: banner; property: "y"; to: root.defaultPos; duration: 350; easing.type: Easing.InBack }
        }
        After {
            delay: 2300
            NumberAnimation { target: banner; property: "scale"; to: 0; duration: 350; easing.type: Easing.InBack }
        }
    }

    Shockwave { id: wave; anchors.centerIn: parent; size: 860; color: banner.tint }
    Burst { id: sparkles; anchors.centerIn: parent; count: 36; size: 70; speed: 900; life: 1000 }
    Rays { anchors.centerIn: banner; size: 900; scale: banner.scale; color: banner.tint }
    RewardBanner { id: banner; currency: root.isMoney ? "money" : "token"; text: root.balance }

    CoinFlight {
        id: coins
        from: Qt.point(root.width / 2, root.height / 2)
        to: banner.iconCentre
        currency: banner.currency
        count: 24
        size: 112
        reach: 380
    }
}
