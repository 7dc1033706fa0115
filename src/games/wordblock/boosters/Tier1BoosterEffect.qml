import QtQuick
import Zinto.Ui

// The first booster's sprite, which rises over the board and vanishes.
Picture {
    id: root

    readonly property alias rise: rise

    width: 300
    height: 300
    visible: rise.running
    source: "art/new-words.svg"

    SequentialAnimation {
        id: rise

        ParallelAnimation {
            NumberAnimation { target: root; property: "scale"; from: 0.3; to: 1; duration: 450; easing.type: Easing.OutBack }
            NumberAnimation { target: root; property: "x"; from: 80; to: 300; duration: 650; easing.type: Easing.InOutQuad }
            NumberAnimation { target: root; property: "y"; from: 1200; to: 200; duration: 650; easing.type: Easing.OutCubic }
        }
        NumberAnimation { target: root; property: "scale"; to: 0; duration: 200; easing.type: Easing.InBack }
    }
}
