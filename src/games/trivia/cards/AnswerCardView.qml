import QtQuick
import Zinto.Trivia
import Zinto.Ui

AnswerCard {
    id: root

    required property string letter
    readonly property bool isJudged: mark === AnswerCard.Right || mark === AnswerCard.Wrong

    objectName: "Answer"
    width: 1000
    height: 146
    z: shines ? 1 : 0

    Slab {
        anchors.fill: parent
        color: root.mark === AnswerCard.Right ? Theme.go : root.mark === AnswerCard.Wrong ? Theme.danger : Theme.paper
        Behavior on color { ColorAnimation { duration: 150 } }

        Hexagon {
            x: 26
            anchors.verticalCenter: parent.verticalCenter
            size: 100
            color: root.mark === AnswerCard.Missed ? Theme.danger : root.isJudged ? Theme.ink : Theme.accent

            Label { anchors.centerIn: parent; visible: root.mark === AnswerCard.Plain; text: root.letter; size: 54 }
            Icon { anchors.centerIn: parent; visible: root.mark !== AnswerCard.Plain; name: root.mark === AnswerCard.Wrong ? "close" : "check"; size: 52 }
        }

        BodyText {
            objectName: "Wording"
            anchors.fill: parent
            anchors.leftMargin: 150
            anchors.rightMargin: 60
            text: root.answer
            size: 54
            color: root.isJudged ? "white" : Theme.ink
            font.weight: Font.ExtraBold
            fontSizeMode: Text.Fit
        }

        Shine { strength: 0.9; restTime: 500; playing: root.shines && root.mark === AnswerCard.Plain }
    }

    TutorialHand { x: root.width - 150; y: root.height / 2; visible: root.shines && root.mark === AnswerCard.Plain }
}
