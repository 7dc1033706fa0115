import QtQuick
import Zinto.App

InitManager {
    anchors.fill: parent
    loadingCanvas: screen

    LoadingCanvasView { id: screen }
}
