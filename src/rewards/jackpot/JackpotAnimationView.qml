import QtQuick
import Zinto.Rewards
import Zinto.Ui

JackpotAnimation {
    id: root

    objectName: "Reveal"
    anchors.fill: parent
    visible: false
    rewardIcon: pile
    closeButton: collect
    confetti: cheer
    getBall: SequentialAnimation {
        PropertyAction { targets: [dimmer, panel, rays]; property: "opacity"; value: 0 }
        PropertyAction { target: root; property: "opacity"; value: 1 }
        PropertyAction { target: ball; property: "scale"; value: 0 }
        PauseAnimation { duration: 600 }
    }
    reveal: SequentialAnimation {
        PropertyAction { target: ball; property: "scale"; value: 0.26 }
        NumberAnimation { target: ball; property: "y"; from: 700; to: 850; duration: 700; easing.type: Easing.OutBounce }
        ParallelAnimation {
            NumberAnimation { target: dimmer; property: "opacity"; to: 1; duration: 500 }
            NumberAnimation { target: ball; property: "y"; to: 420; duration: 900; easing.type: Easing.InOutCubic }
            NumberAnimation { target: ball; property: "scale"; to: 1; duration: 900; easing.type: Easing.InOutBack }
            NumberAnimation { target: ball; property: "rotation"; from: -720; to: 0; duration: 1300; easing.type: Easing.OutCubic }
        }
        NumberAnimation { targets: [panel, rays]; property: "opacity"; to: 1; duration: 200 }
    }
    fadeOut: NumberAnimation { target: root; property: "opacity"; to: 0; duration: 200 }

    Dimmer { id: dimmer; color: "#ee0b0622" }
    Rays { id: rays; anchors.centerIn: ball; size: 1200; color: ball.color }
    Panel {
        id: panel

        x: 140
        y: 900
        width: 800
        height: 620

        PrizePile { id: pile; x: 280; y: 36; size: 240; currency: root.prize.currency; grade: root.prize.grade }
        Label { objectName: "Prize"; x: 30; y: 286; width: 740; text: root.prize.rewardText; size: 92; color: Theme.token }
        SlabButton { id: collect; objectName: "Collect"; x: 160; y: 416; term: "Jackpot/Collect" }
    }
    JackpotBall { id: ball; x: 350; width: 380; ballType: root.prize.ballType }
    Confetti { id: cheer }
}
