import QtQuick
import Zinto.Trivia
import Zinto.Ui

QuestionBarCanvas {
    id: root

    objectName: "Ladder"
    anchors.fill: parent
    visible: false
    bars: steps
    arrow: pointer
    backdrop: shaft
    ladderExplanation: ladderHint
    moneyExplanation: moneyHint

    Item {
        id: shaft
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: "#66150c3d" }
        Glow { anchors.centerIn: parent; anchors.verticalCenterOffset: -30; size: 600; scale: 2.2; opacity: 0.45; color: Theme.pink }
    }

    Item {
        id: steps
        x: root.width / 2
        y: root.height / 2 - root.lift

        Repeater { model: 10; QuestionBarView {} }
    }

    Icon {
        id: pointer
        x: root.width / 2 + root.arrowX - width / 2
        y: root.height / 2 - 30 - height / 2
        name: "play"
        size: 100
        rotation: 180
    }

    ExplanationView { id: ladderHint; objectName: "LadderHint"; z: 1; term: "Trivia/LadderHint"; subject: root.currentBar; fadeInTime: 400; fadeOutTime: 100 }
    ExplanationView { id: moneyHint; objectName: "MoneyHint"; z: 1; term: "Trivia/MoneyHint"; subject: root.currentBar; fadeInTime: 500; fadeOutTime: 500 }
}
