import QtQuick
import Zinto.Trivia
import Zinto.Ui

TotalScoreContainer {
    id: root

    property bool isShown

    width: 280
    height: 128
    scale: isShown ? 1 : 0

    Behavior on scale { NumberAnimation { duration: root.isShown ? 300 : 200; easing.type: Easing.OutCubic } }

    Well {
        anchors.fill: parent
        border.width: 5
        border.color: root.isScoreIncreasing ? Theme.go : Theme.panel
        Behavior on border.color { ColorAnimation { duration: 250 } }
    }

    BodyText { anchors.horizontalCenter: parent.horizontalCenter; y: 10; term: "Trivia/Score"; size: 26; color: Theme.quiet }
    Label { objectName: "Score"; x: 16; y: 38; width: root.width - 32; text: root.score; size: 68; color: Theme.token }
}
