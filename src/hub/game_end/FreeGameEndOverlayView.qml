import QtQuick
import Zinto.Ads
import Zinto.Hub
import Zinto.Ui

FreeGameEndOverlay {
    id: root
    readonly property bool offersReplay: showsButtons && !isFirstFreeGame
    objectName: "FreeEnd"
    anchors.fill: parent
    visible: false
    earnedZintoWithScoreParticleUi: shower
    ladder: steps
    softDollarContainer: money
    freeGameEndAdsOverlay: offer
    firstGameEarnMoneyOverlay: welcome
    tryAgainButton: tryAgain
    returnButton: leave
    returnTournamentsPageButton: tournaments
    returnHomePageButton: home
    backButton: back
    entrance: SequentialAnimation {
        PropertyAction { target: unroll; property: "xScale"; value: 0 }
        PropertyAction { targets: [card, figures]; property: "scale"; value: 0 }
        NumberAnimation { target: card; property: "scale"; from: 0; to: 1; duration: 450; easing.type: Easing.OutBack }
        NumberAnimation { target: unroll; property: "xScale"; from: 0; to: 1; duration: 350; easing.type: Easing.OutBack }
        ScriptAction { script: if (root.isZintoEarned) confetti.play() }
        NumberAnimation { target: figures; property: "scale"; from: 0; to: 1; duration: 450; easing.type: Easing.OutExpo }
    }

    Item {
        anchors.centerIn: parent
        width: 1000
        height: 1920

        Rays { anchors.centerIn: ribbon; size: 1100; opacity: 0.55 * unroll.xScale; visible: root.isZintoEarned }
        Panel { id: card; y: 310; width: 1000; height: 590; radius: 56 }

        Ribbon {
            id: ribbon
            anchors.horizontalCenter: parent.horizontalCenter
            y: 230
            term: root.isZintoEarned ? "EndScreenHeadlineText1" : "EndScreenHeadlineText2"
            color: root.isZintoEarned ? Theme.pink : Theme.accent
            transform: Scale { id: unroll; origin.x: ribbon.width / 2 }
        }

        Item {
            id: figures
            anchors.fill: card

            Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 116; term: "GameEnd/Score"; size: 36 }
            Label { objectName: "Score"; x: 60; y: 156; width: 880; height: 200; text: root.score; size: 190; color: Theme.token }

            EarningWell {
                objectName: "GameTokens"
                x: 48
                y: 368
                term: "GameEnd/Tokens"
                text: root.earnedZintoWithScoreText

                TokenShowerView { id: shower; anchors.centerIn: parent }
            }

            SoftDollarContainerView { id: money; x: 516; y: 368; isFreeGameEnd: true }
        }

        RewardLadderView { id: steps; y: 928 }
        FreeGameEndAdsOverlayView { id: offer; y: 1376 }
    }

    EndButtonPlace {
        side: root.isTournamentUnlocked ? -1 : 1
        delay: 300
        visible: root.offersReplay

        SlabButton {
            id: tryAgain
            objectName: "TryAgain"
            anchors.fill: parent
            greysOut: false

            AdFace { x: 24; anchors.verticalCenter: parent.verticalCenter; visible: root.needsAd; showsSkipAds: root.showsSkipAds }
            Label { anchors.fill: parent; anchors.margins: 28; anchors.leftMargin: root.needsAd ? 118 : 28; term: "GameEnd/PlayAgain"; size: 64 }
        }
    }

    EndButtonPlace {
        side: -1
        visible: root.offersReplay && !root.isTournamentUnlocked

        SlabButton { id: leave; objectName: "Return"; anchors.fill: parent; term: "GameEnd/Return"; color: Theme.muted; greysOut: false }
    }

    EndButtonPlace {
        side: 1
        visible: root.offersReplay && root.isTournamentUnlocked

        SlabButton { id: tournaments; objectName: "Tournaments"; anchors.fill: parent; term: "GameEnd/Tournaments"; icon: "trophy"; size: 54; color: Theme.accent }
        Badge { x: parent.width - width - 16; y: -28; term: "GameEnd/WinPrizes"; size: 28 }
    }

    EndButtonPlace {
        visible: root.showsButtons && root.isFirstFreeGame

        SlabButton { id: home; objectName: "Home"; anchors.fill: parent; term: "GameEnd/Home"; icon: "home"; greysOut: false }
    }

    GrowIn {
        width: 200
        height: 208
        visible: root.offersReplay

        CornerBackButton { id: back }
    }

    Confetti { id: confetti }
    FirstGameEarnMoneyOverlayView { id: welcome }
}
