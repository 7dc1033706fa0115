import QtQuick
import Zinto.Ads
import Zinto.Rewards
import Zinto.Ui

JackpotClaimOverlay {
    id: root

    objectName: "ClaimOverlay"
    anchors.fill: parent
    visible: false
    doubleButton: doubling
    continueButton: pass
    confetti: cheer
    scaleUp: SequentialAnimation {
        NumberAnimation { target: glow; property: "scale"; to: 1.1; duration: 200 }
        ParallelAnimation {
            NumberAnimation { target: glow; property: "scale"; to: 1; duration: 150 }
            NumberAnimation { target: ticket; property: "scale"; to: 1.1; duration: 180 }
        }
        NumberAnimation { target: ticket; property: "scale"; to: 1; duration: 100 }
    }
    winScaleUp: SequentialAnimation {
        NumberAnimation { target: win; property: "scale"; to: 1.1; duration: 180 }
        NumberAnimation { target: win; property: "scale"; to: 1; duration: 100 }
    }
    scaleDown: SequentialAnimation {
        NumberAnimation { target: win; property: "scale"; to: 0; duration: 150 }
        NumberAnimation { target: ticket; property: "scale"; to: 0; duration: 150 }
        NumberAnimation { target: glow; property: "scale"; to: 0; duration: 150 }
    }

    Dimmer { color: "#ee0b0622" }
    Rays { id: glow; anchors.centerIn: ticket; size: 1100; scale: 0 }
    Amount { id: ticket; anchors.centerIn: parent; anchors.verticalCenterOffset: -300; scale: 0; currency: "ticket"; size: 220; text: "x" + root.ticketAmount }
    Label { id: win; objectName: "Win"; x: 60; y: ticket.y + 400; width: 960; scale: 0; size: Theme.titleSize; text: root.ticketAmount + " " + qsTrId("JackpotClaimWinText") }
    Panel {
        id: offer

        objectName: "Offer"
        x: 140
        y: win.y + 190
        width: 800
        height: 520
        visible: false
        transform: Scale { id: offerHeight; origin.y: offer.height / 2; yScale: 0 }

        // Transitions rather than a behaviour, so that each way keeps its own time and ease.
        states: State {
            name: "offered"
            when: root.showsOffer
            PropertyChanges { target: offer; visible: true }
            PropertyChanges { target: offerHeight; yScale: 1 }
        }
        transitions: [
            Transition {
                to: "offered"
                NumberAnimation { target: offerHeight; property: "yScale"; duration: 600; easing.type: Easing.OutBack }
            },
            Transition {
                from: "offered"
                SequentialAnimation {
                    NumberAnimation { target: offerHeight; property: "yScale"; duration: 400; easing.type: Easing.InBack }
                    PropertyAction { target: offer; property: "visible" }
                }
            }
        ]

        Label { x: 30; y: 36; width: 740; term: "Jackpot/Double"; size: Theme.headingSize; color: Theme.token }
        AdButton { id: doubling; objectName: "Double"; x: 100; y: 146; width: 600; showsSkipAds: root.showsSkipAds; currency: "ticket" }
        SlabButton { id: pass; objectName: "Continue"; x: 180; y: 340; width: 440; height: 130; term: "Jackpot/Continue"; color: Theme.muted }
    }
    Confetti { id: cheer; objectName: "Confetti" }
}
