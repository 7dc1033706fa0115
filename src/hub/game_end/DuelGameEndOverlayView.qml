import QtQuick
import Zinto.Hub
import Zinto.Platform
import Zinto.Ui

DuelGameEndOverlay {
    id: root
    readonly property color outcomeColor: isUserWin ? Theme.go : Theme.danger
    property real rise
    objectName: "DuelEnd"
    anchors.fill: parent
    visible: false
    outcomeEffect: flying
    freeGameEndSoftDollarContainer: money
    duelGamePlayButton: again
    backButton: leave
    returnHomePageButton: home
    winnerRise: SequentialAnimation {
        PropertyAction { target: root; property: "rise"; value: 0 }
        PauseAnimation { duration: 400 }
        ScriptAction { script: if (root.isUserWin) confetti.play() }
        NumberAnimation { target: root; property: "rise"; from: 0; to: 1; duration: 750; easing.type: Easing.OutCubic }
    }

    Item {
        anchors.centerIn: parent
        width: 1000
        height: 1920
        visible: root.isPrepared

        Glow { anchors.centerIn: ribbon; size: 900; visible: root.isUserWin; opacity: 0.6 }
        Duellist { objectName: "User"; x: 20; y: 420; avatar: root.userAvatarIcon; name: root.userDisplayName; score: root.score; isWinner: root.isUserWin; rise: root.rise; lift: root.winnerLift }
        Duellist { objectName: "Rival"; x: 560; y: 420; avatar: root.rivalAvatarIcon; name: root.rivalDisplayName; score: root.rivalScore; isWinner: !root.isUserWin; rise: root.rise; lift: root.winnerLift }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 1040; term: "DuelEnd/Versus"; size: 96; rotation: -8; color: Theme.orange }
        Ribbon { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter; y: 230; term: root.isUserWin ? "DuelEndWinText" : "DuelEndLoseText"; color: root.outcomeColor }

        Panel {
            y: 1220
            width: 1000
            height: 410
            radius: 56

            Caption { x: 56; y: 30; term: "GameEnd/Score" }
            Label { objectName: "Score"; x: 56; y: 68; width: 600; height: 110; text: root.score; size: 104; color: Theme.token; horizontalAlignment: Text.AlignLeft }
            EarningWell { objectName: "GameTokens"; x: 48; y: 196; term: "GameEnd/Tokens"; text: root.earnedZintoWithScoreText }
            SoftDollarContainerView { id: money; x: 516; y: 196; isFreeGameEnd: false }

            Ball {
                objectName: "Outcome"
                x: 668
                y: 34
                width: 132
                color: root.outcomeColor

                Label { anchors.centerIn: parent; text: flying.text; size: flying.size }
                Label { id: flying; width: 132; height: 132; text: root.isUserWin ? "x2" : "x0"; size: 68 }
            }
        }
    }

    EndButtonPlace {
        side: -1
        delay: 200
        duration: 500
        ease: Easing.OutBack
        visible: root.showsButtons && root.offersReplay

        SlabButton { id: leave; objectName: "Back"; anchors.fill: parent; term: "GameEnd/Return"; color: Theme.muted }
    }

    EndButtonPlace {
        side: 1
        duration: 500
        ease: Easing.OutBack
        visible: root.showsButtons && root.offersReplay

        DuelGamePlayButtonView { id: again; anchors.fill: parent; isEndScreen: true }
    }

    EndButtonPlace {
        duration: 500
        ease: Easing.OutBack
        visible: root.showsButtons && !root.offersReplay

        SlabButton { id: home; objectName: "Home"; anchors.fill: parent; term: "GameEnd/Home"; icon: "home"; greysOut: false }
    }

    Confetti { id: confetti }
}
