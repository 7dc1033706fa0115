import QtQuick
import Zinto.Trivia
import Zinto.Ui

MenuCanvas {
    id: root

    // Where a screen of the least height would begin.
    readonly property real inset: (height - 1920) / 2

    anchors.fill: parent
    pickerMain: pickers
    questionScoreText: time.scoreLabel
    scoreParticles: particles
    settingsButton: settings
    timeBar: time
    totalScoreContainer: total
    timeExplanation: timeHint

    Item {
        id: frame
        x: 540
        y: root.inset + 1000
        opacity: root.showsFrame ? 1 : 0
        transform: Scale {
            yScale: root.showsFrame ? 1 : 0
            Behavior on yScale { NumberAnimation { duration: root.showsFrame ? 500 : 200; easing.type: Easing.OutCubic } }
        }
        Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

        Hexagon { anchors.centerIn: parent; size: 700; scale: 2; outlined: true; opacity: 0.4; color: root.isPassingLevel ? Theme.token : Theme.pink }
        Label { anchors.centerIn: parent; anchors.verticalCenterOffset: 790; term: "Trivia/Choose"; size: Theme.headingSize; color: Theme.paper }
    }

    Item {
        anchors.fill: parent
        opacity: root.explainsPickers ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: root.explainsPickers ? 1000 : 400 } }

        Rectangle { anchors.fill: parent; color: Theme.shade }
        Bubble { anchors.horizontalCenter: parent.horizontalCenter; y: root.inset + 260; term: "Trivia/PickerHint"; tailEdge: Qt.BottomEdge }
    }

    Item {
        id: pickers
        x: 540 - 92
        y: root.inset + 730 + 440

        QuestionPickerView { objectName: "Easy"; slot: Qt.point(92, 430) }
        QuestionPickerView { objectName: "Medium"; slot: Qt.point(-148, -10) }
        QuestionPickerView { objectName: "Hard"; slot: Qt.point(332, -10) }
    }

    TimeBarView { id: time; anchors.horizontalCenter: parent.horizontalCenter; y: root.inset + 210 }

    IconButton {
        id: settings
        objectName: "Pause"
        x: Theme.margin
        y: Theme.margin
        icon: "pause"
        greysOut: false
        interactable: root.showsSettings && scale === 1
        scale: root.showsSettings ? 1 : 0
        Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
    }

    QuestionInfoContainer {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -60
        y: Theme.margin + 4
        question: root.questionNumber
        isPassingLevel: root.isPassingLevel
        isShown: root.showsHeader
    }

    TotalScoreContainerView { id: total; x: root.width - width - Theme.margin; y: Theme.margin - 4; isShown: root.showsHeader }

    Item {
        id: particles

        component Star: Icon { name: "star"; size: 90; color: Theme.token; visible: false }
        Star {}
        Star {}
        Star {}
    }

    ExplanationView { id: timeHint; objectName: "TimeHint"; term: "Trivia/TimeHint"; subject: time; fadeInTime: 1000; fadeOutTime: 400 }
}
