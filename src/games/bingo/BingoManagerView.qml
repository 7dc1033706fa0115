import QtQuick
import Zinto.Bingo
import Zinto.Platform
import Zinto.Ui

BingoManager {
    id: root

    objectName: "Bingo"
    anchors.fill: parent
    game: round
    timeManager: clock
    settingsButton: hud.pauseButton
    gameAmbiencePlayer: ambience
    gameOverPanelEntrance: gameOver.entrance

    GameAmbiencePlayer { id: ambience; ambienceSoundGroup: "Bingo/ambience" }
    ScoreManager { id: points }
    GameManager { id: round; scoreManager: points; conditionalRewardSpawnPosition: claim }

    TimeManager {
        id: clock
        game: round
        alert: Flash { item: lowTime; peak: 0.35; rise: 500; hold: 0; fall: 500 }
    }

    Backdrop { topColor: "#1a63c9"; bottomColor: "#140f4d" }

    GameHud {
        id: hud
        score: points.score
        time: clock.timeText
        urgent: clock.isUrgent
        color: Theme.orange
        pauseButton.visible: !round.isGameWin && !round.isGameOver
        // The money banner drops in over the middle of the row, so the numbers keep to its ends.
        pauseButton.x: (hud.width - hud.pauseButton.width) / 2
        scoreStat.x: Theme.margin
        scoreStat.width: 220
        timeStat.width: 220

        Burst { id: hit; anchors.centerIn: hud.scoreStat; color: Theme.token; count: 12; size: 40; speed: 700; life: 450 }
        Item { id: underClock; anchors.horizontalCenter: hud.timeStat.horizontalCenter; y: hud.height + 90 }
    }

    Item {
        id: table
        anchors.centerIn: parent
        anchors.verticalCenterOffset: hud.height / 2
        width: 1000
        height: 1670

        BallRail { id: rail; game: round; timeManager: clock }
        BingoButton { id: claim; x: 250; y: 1470; lines: round.activeCinkoCount; interactable: lines > 0 && !round.isGameOver }
        CardView { id: card; y: 290; game: round; scoreTarget: hud.scoreStat; hitVfx: hit }
        Burst { id: lineBurst; anchors.centerIn: card; color: Theme.token; count: 40; size: 90; speed: 1100 }
    }

    BoosterManagerView { id: boosters; game: round; tileManager: card.tiles; ballManager: rail; table: table; errorFlash: error }

    UiManager {
        game: round
        bingoButton: claim
        popups: scorePopups
        popupSpawn: lineBurst
        timeLossSpawn: underClock
        errorFlash: Flash { id: error; item: errorGlow; peak: 0.7 }

        claimEffect: ScriptAction {
            script: {
                claim.celebrate()
                card.celebrate()
            }
        }

        lineEffect: ParallelAnimation {
            Flash { item: claimGlow; peak: 0.7 }
            ScriptAction { script: lineBurst.play() }
        }
    }

    EdgeAlert { id: lowTime }
    EdgeAlert { id: errorGlow }
    EdgeAlert { id: claimGlow; color: Theme.token }
    ScorePopups { id: scorePopups; anchors.fill: parent }

    Tutorial {
        id: tutorial
        anchors.fill: parent
        game: round
        tileManager: card.tiles
        ballManager: rail
        boosterManager: boosters
        bingoButton: claim
        guide: lesson
        closeButton: close
        tutorial_1_LocalizationKey: "Bingo/TutorialDaub"
        tutorial_2_LocalizationKey: "Bingo/TutorialClaim"
        tutorial_3_LocalizationKey: "Bingo/TutorialBooster"
        tutorial_4_LocalizationKey: "Bingo/TutorialLine"

        TutorialGuideView { id: lesson }
        MoneyMark { x: table.x + claim.x + claim.width - 100; y: table.y + claim.y + 60; size: 120; visible: tutorial.tutorialIndex === 3 }

        // The last panel closes only by using the booster.
        Button {
            id: close
            objectName: "CloseTutorial"
            anchors.fill: parent
            visible: tutorial.tutorialIndex > 0 && tutorial.tutorialIndex < 4
            interactable: tutorial.canClose
            givesFeedback: false
        }
    }

    GameOverPanel { id: gameOver; visible: round.isGameOver; isWin: round.isGameWin; score: points.score; lines: round.deactivatedCinkoCount }
}
