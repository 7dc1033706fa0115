import QtQuick
import Zinto.Trivia
import Zinto.Ui

OnboardingCanvas {
    id: root

    anchors.fill: parent
    visible: false
    bgImage: picture
    bgButton: everywhere

    Item {
        id: picture
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -260

        Rays { anchors.centerIn: parent; size: 1000; color: Theme.pink }
        TriviaEmblem { anchors.centerIn: parent; width: 700; height: 460 }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 + 150
        width: 900
        spacing: 40

        Label { width: parent.width; term: "Trivia/WelcomeTitle"; size: 100; color: Theme.token }
        BodyText { width: parent.width; term: "Trivia/WelcomeText"; size: 48 }
    }

    TapPrompt { term: "Trivia/TapToStart" }
    Button { id: everywhere; objectName: "Welcome"; anchors.fill: parent; givesFeedback: false }
}
