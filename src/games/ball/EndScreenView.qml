import QtQuick
import Zinto.Ball
import Zinto.Ui

// Counts the goals, the stars and the rest out of the score; the score is handed over at the last key frame.
EndScreenController {
    id: root

    objectName: "BallEnd"
    anchors.fill: parent
    opening: opening
    scoresDown: scoresDown
    gradientsDown: gradientsDown

    Item {
        id: panel

        objectName: "EndPanel"
        anchors.fill: parent
        visible: root.startEndAnimation
        opacity: 0

        Dimmer { anchors.fill: parent }
        Rays { anchors.centerIn: parent; anchors.verticalCenterOffset: -300; size: 1000; color: "#25c07a" }

        Column {
            anchors.centerIn: parent
            spacing: 36

            Label { width: 900; term: "Ball/TotalPoints"; size: Theme.titleSize }
            Label { id: total; objectName: "Points"; width: 900; height: 250; text: root.totalScore; size: 200; color: Theme.token }

            Row {
                id: goalsRow
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 40

                EndStat { objectName: "AllyScore"; term: "Ball/YourGoals"; value: root.allyScore; tint: Theme.info }
                EndStat { objectName: "OpponentScore"; term: "Ball/TheirGoals"; value: root.opponentScore; tint: Theme.danger }
            }

            Row {
                id: restRow
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 40

                EndStat { objectName: "StarScore"; term: "Ball/Stars"; value: root.collectibleScore; tint: Theme.token }
                EndStat { objectName: "OtherScore"; term: "Ball/Others"; value: root.gradientsScore; tint: Theme.teal }
            }
        }
    }

    SequentialAnimation {
        id: opening
        NumberAnimation { target: panel; property: "opacity"; from: 0; to: 1; duration: 350 }
        NumberAnimation { target: total; property: "scale"; from: 0; to: 1; duration: 600; easing.type: Easing.OutBack }
        PauseAnimation { duration: 700 }
        NumberAnimation { target: goalsRow; property: "scale"; to: 0.85; duration: 200 }
    }

    SequentialAnimation {
        id: scoresDown
        NumberAnimation { target: goalsRow; property: "scale"; to: 1; duration: 300; easing.type: Easing.OutBack }
        PauseAnimation { duration: 700 }
        NumberAnimation { target: restRow; property: "scale"; to: 0.85; duration: 200 }
    }

    SequentialAnimation {
        id: gradientsDown
        NumberAnimation { target: restRow; property: "scale"; to: 1; duration: 300; easing.type: Easing.OutBack }
        PauseAnimation { duration: 1600 }
    }
}
