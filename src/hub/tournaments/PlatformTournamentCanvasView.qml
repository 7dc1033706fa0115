import QtQuick
import Zinto.Hub
import Zinto.Ui

PlatformTournamentCanvas {
    id: root

    objectName: "TournamentsPage"
    anchors.fill: parent
    visible: false
    tournamentSlider: carousel
    cardDefaultColor: Theme.accent
    cardLockedColor: Theme.disabled

    TournamentSliderView { id: carousel; y: Theme.topBarHeight + 10 }

    Label {
        id: title
        objectName: "GameName"
        y: carousel.y + carousel.height
        width: parent.width
        term: root.selectedGame ? root.selectedGame.gameNameLocalizationKey : ""
        size: Theme.titleSize
    }

    List {
        id: list
        objectName: "Cards"
        anchors.fill: parent
        anchors.topMargin: title.y + 120
        anchors.bottomMargin: Theme.bottomBarHeight - 70
        bottomMargin: 110
        spacing: 28
        model: root.cards
        // The tab opens at the top of its cards.
        onVisibleChanged: if (visible) positionViewAtBeginning()

        delegate: Item {
            id: place
            required property var row
            required property int index
            width: list.width
            height: card.height

            TournamentCardView {
                id: card
                x: Theme.margin
                width: list.width - 2 * x
                row: place.row
                onClicked: root.OnCardClicked(place.index)
                infoButton.onClicked: root.OnInfoClicked(place.index)
            }
        }
    }

    Spinner { anchors.centerIn: list; visible: root.isLoading }

    Column {
        objectName: "NoTournaments"
        anchors.centerIn: list
        width: 800
        spacing: 24
        visible: root.hasNoTournaments && !root.isLoading

        Emoji { width: parent.width; text: "⏳"; size: 160 }
        BodyText { width: parent.width; term: "Tournaments/None"; size: 44; color: Theme.quiet }
    }
}
