import QtQuick
import Zinto.Trivia

QuestionCanvas {
    id: root

    anchors.fill: parent
    visible: false
    cardsParent: cards

    Column {
        id: cards
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height / 2 + 210 + root.drop
        spacing: 18

        AnswerCardView { letter: "A" }
        AnswerCardView { letter: "B" }
        AnswerCardView { letter: "C" }
    }
}
