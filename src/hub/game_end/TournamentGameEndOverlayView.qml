import QtQuick
import Zinto.Hub
import Zinto.Platform
import Zinto.Ui

TournamentGameEndOverlay {
    id: root
    objectName: "TournamentEnd"
    anchors.fill: parent
    visible: false
    leaderboardDemonstrator: board
    tournamentGamePlayButton: play
    returnButton: leave
    returnGamesButton: games
    entrance: ParallelAnimation {
        NumberAnimation { target: trophy; property: "scale"; from: 0; to: 1; duration: 520; easing.type: Easing.OutBack }
        NumberAnimation { target: figure; property: "scale"; from: 0.4; to: 1; duration: 600; easing.type: Easing.OutExpo }
        ScriptAction { script: if (root.score > 0) confetti.play() }
    }

    Item {
        anchors.centerIn: parent
        width: 1000
        height: 1920

        Rays { anchors.centerIn: trophy; size: 760; opacity: 0.7 }
        Picture { id: trophy; anchors.horizontalCenter: parent.horizontalCenter; y: 240; width: 280; height: 280; source: "art/tabs/Tournament.svg" }
        Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 556; term: "GameEnd/Score"; size: 38 }
        Label { id: figure; objectName: "Score"; y: 600; width: 1000; height: 220; text: root.score; size: 210; color: Theme.token }
        LeaderboardView { id: board; anchors.horizontalCenter: parent.horizontalCenter; y: 890; leaderboardFetchDelayTime: 0.5 }
    }

    EndButtonPlace {
        side: -1
        visible: root.offersReplay

        SlabButton { id: leave; objectName: "Return"; anchors.fill: parent; term: "GameEnd/Return"; color: Theme.muted }
    }

    EndButtonPlace {
        side: 1
        visible: root.offersReplay

        TournamentGamePlayButtonView { id: play; anchors.fill: parent; isGameEndButton: true }
    }

    EndButtonPlace {
        visible: !root.offersReplay

        SlabButton { id: games; objectName: "ReturnToGames"; anchors.fill: parent; term: "GameEnd/ReturnToGames" }
    }

    Confetti { id: confetti }
}
