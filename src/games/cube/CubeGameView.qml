import QtQuick
import Zinto.Cube
import Zinto.Platform
import Zinto.Ui

ParentGameManager {
    id: root

    objectName: "Cube"
    anchors.fill: parent
    scene: table
    boosterManager: boosters
    startGameCanvas: start
    onboardingCanvas: onboarding
    moneyCanvas: money
    guide: lesson
    settingsButton: hud.pauseButton
    settingsCanvas: tuning
    gameEndParticle: confetti

    onMaximumReachedNumberChanged: banner.play()

    GameAmbiencePlayer { ambienceSoundGroup: "Cube/ambience" }
    Backdrop { anchors.fill: parent; topColor: "#1553b8"; bottomColor: "#0d1446" }
    // Looking a little higher than the scene's own camera, so that the far end of the table starts below the top bar.
    TableSceneView { id: table; cameraPitch: -50.6 }

    // Cubes that merge or bounce high pass under the top bar rather than over its streak bar.
    Slab {
        y: -radius
        width: parent.width
        height: radius + streakBar.y + streakBar.height + 20
        color: "#1553b8"
    }

    EdgeAlert {
        visible: root.isTimeShort && !root.isOver

        SequentialAnimation on opacity {
            running: root.isTimeShort && !root.isOver
            loops: Animation.Infinite
            NumberAnimation { to: 0.55; duration: 600 }
            NumberAnimation { to: 0.2; duration: 600 }
        }
    }

    GameHud {
        id: hud

        score: root.score
        time: root.time
        urgent: root.isTimeShort
        color: Theme.info
        // The clock waits for the first throw.
        timeStat.opacity: root.isClockRunning ? 1 : 0.45
        scoreStat.opacity: start.visible ? 0 : 1

        Behavior on timeStat.opacity { NumberAnimation { duration: 1000 } }
        Behavior on scoreStat.opacity { NumberAnimation { duration: 1000 } }
    }

    ProgressBar {
        id: streakBar
        objectName: "Streak"
        x: 250
        y: hud.height + 52
        width: 530
        height: 40
        value: root.streak
        opacity: root.showsStreak ? 1 : 0

        Behavior on opacity {
            SequentialAnimation {
                PauseAnimation { duration: 1000 }
                NumberAnimation { duration: 1000 }
            }
        }

        CubeBadge { x: parent.width - 10; anchors.verticalCenter: parent.verticalCenter; size: 76; face: "dollar"; rotation: 10 }
    }

    CubeBoosterManagerView { id: boosters }
    MaximumBanner { id: banner; number: root.maximumReachedNumber }
    TutorialGuideView { id: lesson; objectName: "Lesson" }

    TapPanelView {
        id: start
        objectName: "Start"
        title: "Cube/Name"
        text: "Cube/StartText"
        prompt: "Cube/TapToStart"

        CubeCardArt { anchors.centerIn: parent; width: 640; height: 460 }
    }

    TapPanelView {
        id: onboarding
        objectName: "Onboarding"
        title: "Cube/HowTitle"
        text: "Cube/HowText"

        Row {
            anchors.centerIn: parent
            spacing: 24

            CubeBadge { face: "2" }
            Label { height: 200; text: "+"; size: 110 }
            CubeBadge { face: "2" }
            Label { height: 200; text: "="; size: 110 }
            CubeBadge { face: "4" }
        }
    }

    TapPanelView {
        id: money
        objectName: "MoneyPanel"
        title: "Cube/MoneyTitle"
        text: "Cube/MoneyText"
        activateButtonTime: 2.5

        CubeBadge { anchors.centerIn: parent; size: 320; face: "dollar"; rotation: -8 }
    }

    SettingsCanvasView { id: tuning }
    GameEndCanvas { visible: root.isOver; score: root.score; maximum: root.maximumReachedNumber; onCheered: confetti.play() }
    Confetti { id: confetti }
}
