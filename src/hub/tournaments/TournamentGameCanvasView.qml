import QtQuick
import Zinto.Hub
import Zinto.Platform
import Zinto.Ui

TournamentGameCanvas {
    id: root

    objectName: "TournamentPage"
    anchors.fill: parent
    visible: false
    tournamentLeftTimeDayString: "DailyRewardsDayText"
    backButton: back
    tournamentGamePlayButton: play
    leaderboardDemonstrator: board

    CornerBackButton { id: back; visible: root.showsBackButton }

    Item {
        anchors.centerIn: parent
        width: 1000
        height: 1920

        Slab {
            y: Theme.topBarHeight + 20
            width: parent.width
            height: 480
            color: root.game ? root.game.gameColor : Theme.panel

            Rays { anchors.centerIn: art; size: 460; color: "white"; turns: false }
            Picture { id: art; x: 30; anchors.verticalCenter: parent.verticalCenter; width: 380; height: 340; source: root.game ? root.game.tournamentGameBoardSprite : "" }

            Column {
                x: 440
                anchors.verticalCenter: parent.verticalCenter
                width: 530
                spacing: 8

                Label { width: parent.width; term: root.game ? root.game.gameNameLocalizationKey : ""; size: 92; horizontalAlignment: Text.AlignLeft }
                Label { width: parent.width; term: root.typeTerm; color: Theme.ink; horizontalAlignment: Text.AlignLeft }
                BodyText { width: parent.width; bottomPadding: 14; term: root.infoTerm; size: 30; horizontalAlignment: Text.AlignLeft }

                Well {
                    width: 340
                    height: 92

                    Icon { x: 24; anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 50; color: Theme.quiet }
                    Label { objectName: "TimeLeft"; anchors.fill: parent; anchors.leftMargin: 80; anchors.rightMargin: 18; text: root.timeLeft }
                }
            }
        }

        LeaderboardView { id: board; anchors.horizontalCenter: parent.horizontalCenter; y: 736 }
        TournamentGamePlayButtonView { id: play; anchors.horizontalCenter: parent.horizontalCenter; y: 1510; width: 760 }
    }
}
