import QtQuick
import Zinto.Trivia
import Zinto.Ui

QuestionBar {
    id: root

    readonly property bool isGolden: isMilestone && light === QuestionBar.None

    objectName: light === QuestionBar.Green ? "GreenBar" : light === QuestionBar.Red ? "RedBar" : "Bar"
    width: barWidth
    height: 144
    highlight: ring
    label: caption

    scoreGain: ParallelAnimation {
        NumberAnimation { target: score; property: "rise"; from: 0; to: 25; duration: 750; easing.type: Easing.OutQuad }
        SequentialAnimation {
            NumberAnimation { target: score; property: "opacity"; to: 1; duration: 400; easing.type: Easing.OutQuad }
            NumberAnimation { target: score; property: "opacity"; to: 0; duration: 300; easing.type: Easing.InQuad }
        }
    }
    scoreLoss: ParallelAnimation {
        NumberAnimation { target: score; property: "rise"; to: -25; duration: 1500; easing.type: Easing.OutQuad }
        NumberAnimation { target: score; property: "opacity"; to: 1; duration: 500; easing.type: Easing.OutQuad }
    }
    greenPop: SequentialAnimation {
        NumberAnimation { target: root; property: "scale"; to: 1.1; duration: 75 }
        NumberAnimation { target: root; property: "scale"; to: 1; duration: 75 }
    }
    zoomOut: ParallelAnimation {
        NumberAnimation { targets: [ring, caption]; property: "opacity"; to: 0; duration: 600 }
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: 900; easing.type: Easing.InQuart }
        NumberAnimation { target: root; property: "scale"; to: 25; duration: 1200; easing.type: Easing.InQuart }
    }
    endZoomOut: ParallelAnimation {
        NumberAnimation { target: caption; property: "opacity"; to: 0; duration: 600 }
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: 900; easing.type: Easing.InQuart }
        NumberAnimation { target: root; property: "scale"; to: 25; duration: 1200; easing.type: Easing.InQuart }
    }

    Rectangle {
        id: ring
        anchors.fill: parent
        anchors.margins: -12.5
        radius: Theme.radius + 12
        color: "transparent"
        border.width: 8
        border.color: root.light === QuestionBar.Red ? Theme.danger : "white"
    }

    Slab {
        anchors.fill: parent
        color: root.light === QuestionBar.Green ? Theme.go : root.light === QuestionBar.Red ? Theme.danger
             : root.isMilestone ? Theme.token : Theme.accent
        Behavior on color { ColorAnimation { duration: 100 } }

        Label {
            id: caption
            anchors.centerIn: parent
            text: qsTrId("TUQQuestionIndicatorText") + " " + root.questionIndex
            size: Theme.headingSize
            color: root.isGolden ? (root.isPassed ? "#a8740f" : Theme.ink) : root.isPassed ? Theme.quiet : "white"
            Behavior on color { ColorAnimation { duration: 750; easing.type: Easing.OutCubic } }
        }

        CurrencyIcon { x: -30; anchors.verticalCenter: parent.verticalCenter; visible: root.showsMoney; currency: "money"; size: 110 }
    }

    Label {
        id: score
        property real rise
        anchors.left: parent.right
        anchors.leftMargin: 12
        y: (root.height - height) / 2 - rise
        opacity: 0
        text: root.scoreText
        size: 48
        color: root.light === QuestionBar.Red ? Theme.danger : Theme.go
    }
}
