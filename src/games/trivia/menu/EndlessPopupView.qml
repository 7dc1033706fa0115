import QtQuick
import Zinto.Trivia
import Zinto.Ui

EndlessPopup {
    id: root

    objectName: "EndlessPopup"
    anchors.centerIn: parent
    visible: false
    continueButton: goOn
    quitButton: quit

    component Ease: NumberAnimation { easing.type: Easing.OutQuad }

    fadeIn: ParallelAnimation {
        PropertyAction { target: back; property: "y"; value: -160 }
        PropertyAction { target: back; property: "scale"; value: 1 }
        PropertyAction { target: words; property: "scale"; value: 0 }
        Ease { target: back; property: "opacity"; from: 0; to: 1; duration: 750 }
    }
    textIn: Ease { target: words; property: "scale"; to: 1; duration: 500 }
    zoomAway: ParallelAnimation {
        Ease { target: words; property: "scale"; to: 0; duration: 500 }
        Ease { target: back; property: "y"; to: 0; duration: 350 }
        SequentialAnimation {
            Ease { target: back; property: "scale"; to: 4; duration: 2000 }
            Ease { target: back; property: "opacity"; to: 0; duration: 200 }
        }
    }
    shrinkAway: Ease { targets: [words, back]; property: "scale"; to: 0; duration: 500 }

    Item {
        id: back

        Hexagon { anchors.centerIn: parent; size: 1120; color: Theme.pink; Picture { anchors.fill: parent; source: "art/hexagon-gloss.svg" } }
        Hexagon { anchors.centerIn: parent; size: 1030; color: Theme.well }
    }

    Column {
        id: words
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -190
        width: 760
        spacing: 28

        Emoji { width: parent.width; text: "🔥"; size: 170 }
        Label { width: parent.width; term: "Trivia/EndlessTitle"; size: 104; color: Theme.token }
        BodyText { width: parent.width; term: "Trivia/EndlessText"; size: 44 }
    }

    Row {
        x: -width / 2
        y: 470
        spacing: 32
        enabled: root.isAsking
        opacity: root.isAsking ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: root.isAsking ? 200 : 500 } }

        SlabButton { id: goOn; objectName: "Continue"; width: 484; term: "Trivia/EndlessContinue" }
        SlabButton { id: quit; objectName: "Quit"; width: 484; term: "Trivia/EndlessQuit"; color: Theme.muted }
    }
}
