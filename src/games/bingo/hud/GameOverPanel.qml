import QtQuick
import Zinto.Platform
import Zinto.Ui

Item {
    id: root

    property bool isWin
    property int score
    property int lines

    readonly property Animation entrance: SequentialAnimation {
        NumberAnimation { target: panel; property: "scale"; to: 1; duration: 250; easing.type: Easing.OutBack }
        NumberAnimation { target: rays; property: "scale"; to: 1; duration: 500; easing.type: Easing.OutCubic }
    }

    objectName: "GameOver"
    anchors.fill: parent

    Dimmer {}
    Rays { id: rays; anchors.centerIn: parent; size: 1400; scale: 0; opacity: root.isWin ? 1 : 0.4 }

    Panel {
        id: panel
        anchors.centerIn: parent
        width: 820
        height: 480
        scale: 0

        Label { x: 40; y: 50; width: 740; size: 110; term: root.isWin ? "Bingo/FullHouse" : "Bingo/TimeUp" }
        HudStat { objectName: "FinalScore"; x: 50; y: 270; width: 350; term: "Play/Score"; text: root.score; textColor: Theme.token }
        HudStat { x: 420; y: 270; width: 350; term: "Bingo/Lines"; text: root.lines }
    }
}
