import QtQuick
import Zinto.Trivia
import Zinto.Ui

Explanation {
    id: root

    property alias term: bubble.term
    property alias subject: cutOut.target
    property int fadeInTime
    property int fadeOutTime

    anchors.fill: parent
    visible: false
    button: everywhere
    fadeIn: NumberAnimation { target: root; property: "opacity"; to: 1; duration: root.fadeInTime; easing.type: Easing.OutQuad }
    fadeOut: NumberAnimation { target: root; property: "opacity"; to: 0; duration: root.fadeOutTime; easing.type: Easing.OutQuad }

    CutOut { id: cutOut; padding: 24; radius: 60 }

    Bubble {
        id: bubble
        anchors.horizontalCenter: parent.horizontalCenter
        y: cutOut.hole.bottom + 60
        tailEdge: Qt.TopEdge
    }

    TapPrompt { visible: everywhere.interactable }
    Button { id: everywhere; anchors.fill: parent; givesFeedback: false }
}
