import QtQuick
import Zinto.Trivia
import Zinto.Ui

TimeBar {
    id: root

    property real lift: 350
    property color ink: "white"
    readonly property alias scoreLabel: points

    objectName: "TimeBar"
    width: 660
    height: 190
    visible: false
    transform: Translate { y: -root.lift }

    slideIn: ParallelAnimation {
        PropertyAction { target: points; property: "scale"; value: 0 }
        NumberAnimation { target: root; property: "lift"; from: 350; to: 0; duration: 400; easing.type: Easing.OutQuad }
    }
    scorePop: NumberAnimation { target: points; property: "scale"; to: 1; duration: 350; easing.type: Easing.OutQuad }
    slideOut: NumberAnimation { target: root; property: "lift"; to: 350; duration: 300; easing.type: Easing.OutBack }

    // The hurry strikes at once; an answer's colour fades in.
    states: [
        State { name: "failed"; when: root.hasFailed; PropertyChanges { target: root; ink: Theme.danger } },
        State { name: "hurry"; when: root.isHurry; PropertyChanges { target: root; ink: Theme.danger } }
    ]
    transitions: [
        Transition { to: "failed"; ColorAnimation { duration: 200 } },
        Transition { from: "hurry"; ColorAnimation { duration: 200 } }
    ]

    component Arc: RadialFill {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1040
        height: 1040
        rotation: -38
    }

    Arc { value: 0.211; thickness: 44; color: Qt.alpha(root.hasFailed ? Theme.danger : root.tint, 0.5) }
    Arc { anchors.top: parent.top; anchors.topMargin: 9; width: 1022; height: 1022; value: root.fill; thickness: 26; color: root.ink }

    Label {
        id: points
        objectName: "QuestionScore"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        text: root.score
        size: 104
        color: root.ink
    }
}
