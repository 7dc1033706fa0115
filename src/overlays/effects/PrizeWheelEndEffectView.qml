import QtQuick
import Zinto.Overlays
import Zinto.Ui

PrizeWheelEndEffect {
    id: root

    objectName: "PrizeWheelEndEffect"
    anchors.fill: parent
    sound: "Overlays/prize"
    timeline: ParallelAnimation {
        PropertyAction { targets: [picture, amount]; property: "scale"; value: 0 }
        ScriptAction { script: confetti.play() }
        // A whole turn would take 25 seconds.
        NumberAnimation { target: rays; property: "rotation"; from: 0; to: 36; duration: 2500 }

        SequentialAnimation {
            NumberAnimation { target: card; property: "scale"; from: 0; to: 1; duration: 350; easing.type: Easing.OutBack }
            ScriptAction { script: sparkles.play() }
            NumberAnimation { targets: [picture, amount]; property: "scale"; from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic }
        }
        After {
            delay: 2300
            NumberAnimation { target: card; property: "scale"; to: 0; duration: 200; easing.type: Easing.InBack }
        }
    }

    Rectangle { id: shade; anchors.fill: parent; color: Theme.shade; opacity: Math.min(1, card.scale) }
    Rays { id: rays; anchors.centerIn: parent; size: 1700; scale: card.scale; turns: false }
    Confetti { id: confetti; opacity: shade.opacity }

    Slab {
        id: card
        anchors.centerIn: parent
        width: 660
        height: 820
        radius: 72
        lip: 16
        color: Theme.token

        Slab { anchors.fill: parent; anchors.margins: 14; radius: 60; lip: 0; color: Theme.accent }
        Shine { radius: 72; strength: 0.25 }
        Label { x: 50; y: 52; width: parent.width - 100; term: "RewardEffect/YouWon"; size: Theme.titleSize }
        Glow { anchors.centerIn: picture; size: 620; color: "white"; opacity: 0.55 }

        Item {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            y: 190
            width: 340
            height: 340

            Picture { id: art; anchors.fill: parent; source: root.sprite }
            CurrencyIcon { visible: art.status !== Image.Ready; size: parent.width; currency: root.currency }
        }

        Well {
            id: amount
            objectName: "Amount"
            x: 70
            y: 584
            width: parent.width - 140
            height: 160

            Label { anchors.fill: parent; anchors.margins: 20; text: root.amount; size: 116; color: root.currency === "money" ? Theme.money : Theme.token }
        }

        Burst { id: sparkles; anchors.centerIn: picture; count: 28; size: 70; speed: 720; gravity: 120; life: 1000 }
    }
}
