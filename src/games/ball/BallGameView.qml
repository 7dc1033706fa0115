import QtQuick
import Zinto.Ball
import Zinto.Platform
import Zinto.Ui

GameManager {
    id: root

    objectName: "Ball"
    anchors.fill: parent
    scene: pitch
    boosterManager: boosters
    conditionalRewardController: money
    tutorialManager: lesson
    endScreenController: endScreen
    popups: popups
    settingsButton: hud.pauseButton
    hudBottom: hud.y + hud.height

    Backdrop { anchors.fill: parent; topColor: "#0f6b45"; bottomColor: "#06261b" }

    PitchSceneView {
        id: pitch
        scorePopups: popups

        TutorialShade { manager: lesson }
    }

    GoalCounters { scene: pitch; game: root }

    Rectangle {
        // Shown until the first shot, about the waiting ball.
        readonly property point at: pitch.unit > 0 ? pitch.place(0, -2.25) : Qt.point(0, 0)
        objectName: "StartCircle"
        x: at.x - width / 2
        y: at.y - height / 2
        width: 0.9 * pitch.unit
        height: width
        radius: width / 2
        color: "transparent"
        border.width: 8
        border.color: Theme.token
        visible: scale > 0
        scale: root.showsStartCircle ? 1 : 0

        Behavior on scale { NumberAnimation { duration: 500; easing.type: root.showsStartCircle ? Easing.OutBack : Easing.InBack } }

        SequentialAnimation on opacity {
            running: root.showsStartCircle
            loops: Animation.Infinite
            NumberAnimation { to: 0.35; duration: 600 }
            NumberAnimation { to: 1; duration: 600 }
        }
    }

    FlipperButtons { scene: pitch }

    EdgeAlert {
        visible: root.isTimePressure && root.gameState !== 4

        SequentialAnimation on opacity {
            running: root.isTimePressure && root.gameState !== 4
            loops: Animation.Infinite
            NumberAnimation { to: 0.55; duration: 500 }
            NumberAnimation { to: 0.15; duration: 500 }
        }
    }

    GameHud {
        id: hud
        score: root.score
        time: root.time
        urgent: root.isTimePressure
        color: "#25c07a"
        // Locked for whole seconds, before each shot: unlike a pause locked for a moment, it shows it.
        pauseButton.greysOut: true
    }

    BallBoosterManagerView { id: boosters }
    ConditionalRewardController { id: money }
    TutorialView { id: lesson; scene: pitch }
    ScorePopups { id: popups; anchors.fill: parent; createdInAdvance: 10 }
    EndScreenView { id: endScreen }
}
