import QtQuick
import Zinto.Hub
import Zinto.Ui

FirstGameEarnMoneyOverlay {
    id: root
    objectName: "WelcomePrize"
    anchors.fill: parent
    visible: false
    closeButton: collect
    openSlide: ParallelAnimation {
        NumberAnimation { target: dimmer; property: "opacity"; from: 0; to: 1; duration: 250 }
        NumberAnimation { target: slide; property: "y"; from: root.height; to: 0; duration: 520; easing.type: Easing.OutBack; easing.overshoot: 0.9 }
        ScriptAction { script: confetti.play() }
    }
    closeSlide: ParallelAnimation {
        NumberAnimation { target: dimmer; property: "opacity"; to: 0; duration: 400; easing.type: Easing.InQuad }
        NumberAnimation { target: slide; property: "y"; to: root.height; duration: 400; easing.type: Easing.InBack }
    }

    Dimmer { id: dimmer }

    Panel {
        anchors.centerIn: parent
        width: 900
        height: 1040
        radius: 64
        lip: 14
        transform: Translate { id: slide }

        Rays { anchors.centerIn: coin; size: 760 }
        Glow { anchors.centerIn: coin; size: 560 }
        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -70; term: "Welcome/Title" }
        CurrencyIcon { id: coin; anchors.horizontalCenter: parent.horizontalCenter; y: 150; size: 300; currency: root.isSoftDollar ? "money" : "token" }

        Label {
            objectName: "Amount"
            x: 60
            y: 470
            width: 780
            text: (root.isSoftDollar ? "$" : "") + root.amountText
            size: Theme.hugeSize
            color: root.isSoftDollar ? Theme.money : Theme.token
        }

        BodyText { x: 70; y: 660; width: 760; term: root.isSoftDollar ? "Welcome/SoftDollar" : "Welcome/Zinto"; args: [root.amountText] }
        SlabButton { id: collect; objectName: "Collect"; x: 130; y: 816; width: 640; term: "Welcome/Collect"; greysOut: false; Shine {} }
    }

    Confetti { id: confetti }
}
