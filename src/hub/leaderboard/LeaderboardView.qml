import QtQuick
import Zinto.Hub
import Zinto.Ui

LeaderboardDemonstrator {
    id: root

    objectName: "Leaderboard"
    width: 964
    height: 715
    contentOffset: list.contentY - list.originY

    List {
        id: list
        objectName: "Ranks"
        anchors.fill: parent
        visible: root.isUserInTournament
        spacing: 15
        model: root.listRows
        // Rows set aside for scrolling are let go with the board; a pooled row is a whole panel of items.
        reuseItems: !root.isLoading
        delegate: TournamentUserElement { required property int index }
        onVisibleChanged: positionViewAtBeginning()

        header: Column {
            height: 420
            spacing: 14

            Repeater { model: root.trophyRows; TournamentUserElement { height: 126 } }
        }
    }

    TournamentUserElement {
        objectName: "PinnedRow"
        y: root.isPinnedAtTop ? 0 : root.height - height
        visible: root.isPinnedAtTop || root.isPinnedAtBottom
        row: root.userRow
    }

    Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: root.height - 200; width: 72; height: 72; visible: root.isLoadingNextPage }

    Well {
        objectName: "Cover"
        anchors.fill: parent
        visible: root.isLoading || !root.isUserInTournament
        color: Qt.alpha(Theme.well, 0.7)

        Spinner { anchors.centerIn: parent; visible: root.isLoading }

        Column {
            anchors.centerIn: parent
            width: 720
            spacing: 24
            visible: !root.isLoading

            Emoji { width: parent.width; text: "🏁"; size: 170 }
            Label { width: parent.width; term: "Leaderboard/NoScoreTitle"; size: Theme.headingSize }
            BodyText { width: parent.width; term: "Leaderboard/NoScoreText"; color: Theme.quiet }
        }
    }
}
