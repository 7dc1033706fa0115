import QtQuick
import Zinto.Hub

PlatformGamesCanvas {
    id: root
    objectName: "GamesPage"
    anchors.fill: parent
    visible: false
    gameCardsOverlay: cards
    freeGameEnterOverlay: panel
    cardIcon: icon

    GameCardsOverlayView { id: cards }
    FreeGameEnterOverlayView { id: panel }
    GameCardIcon { id: icon; objectName: "FlyingMark"; visible: false; art: root.cardIconArt; detail: 2.2 }
}
