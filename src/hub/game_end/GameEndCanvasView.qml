import QtQuick
import Zinto.Hub
import Zinto.Ui

GameEndCanvas {
    objectName: "GameEnd"
    anchors.fill: parent
    visible: false
    freeGameEndOverlay: free
    tournamentGameEndOverlay: tournament
    duelGameEndOverlay: duel

    Backdrop { Blocker {} }
    FreeGameEndOverlayView { id: free }
    TournamentGameEndOverlayView { id: tournament }
    DuelGameEndOverlayView { id: duel }
}
