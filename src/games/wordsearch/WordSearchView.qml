import QtQuick
import Zinto.Engine
import Zinto.Foundation
import Zinto.Platform
import Zinto.Ui
import Zinto.Wordsearch

WordSearch {
    id: root

    objectName: "WordSearch"
    anchors.fill: parent
    uiManager: screen

    GameAmbiencePlayer { ambienceSoundGroup: "Wordsearch/ambience" }

    // Before the game is shown it is drawn once, a part a frame behind the loading screen: each picture that a piece
    // draws itself into costs the software renderer so much on its first frame that the word panels and the board,
    // drawn with the rest at once, stalled the loading animation. The rest, the word panels, the board's frame, its cards.
    WarmUp { id: warmUp; parts: 4 }
    function shows(part) { return warmUp.step < 0 || warmUp.step >= part }

    WordSearchUi {
        id: screen
        anchors.fill: parent
        successKeys: ["LXInGameSuccessText1", "LXInGameSuccessText2", "LXInGameSuccessText3", "LXInGameSuccessText4"]
        grid: cards
        gameCanvas: meters
        character: owl
        leftPanel: firstWord
        rightPanel: secondWord
        boosterManager: boosters
        guide: lesson
        tutorialParent: handLayer
        tutorialHand: hand
        settingsButton: hud.pauseButton
        scoreHolder: hud.scoreStat
        effectPool: effects
        lightLayer: lightLayer
        camera: table
        successRibbon: ribbon.animation
        endScreen: endPanel.animation
        activationParticles: dealSparks
        boardRenewParticles: renewSparks
        renewBoosterParticles: renewal
        fan: blower.animation

        ForestBackdrop {}

        Item {
            id: table
            y: 180 + (screen.height - 1920) / 2
            width: screen.width
            height: 1490

            CharacterView { id: owl; objectName: "Owl"; x: (table.width - width) / 2; y: 6 }
            WordPanelView { id: firstWord; visible: root.shows(1); x: 30; y: 96; isOpen: screen.isOpen; foldSeconds: screen.wordFoldSeconds }
            WordPanelView { id: secondWord; visible: root.shows(1); x: table.width - width - 30; y: 96; isOpen: screen.isOpen; foldSeconds: screen.wordFoldSeconds }

            Slab {
                id: frame
                anchors.fill: cards
                anchors.margins: -24
                anchors.bottomMargin: -36
                color: "#a5672f"
                isCached: true
                visible: root.shows(2)

                Well { anchors.fill: parent; anchors.margins: 14; radius: 32; color: "#3d2210" }
            }

            TileGridView { id: cards; visible: root.shows(3); x: (table.width - width) / 2; y: 396 }
            GameCanvasView { id: meters; objectName: "Meters"; x: frame.x; y: 244; width: frame.width }
            Burst { id: dealSparks; anchors.fill: cards; count: 16; speed: 160; gravity: 0 }
            Burst { id: renewSparks; anchors.fill: cards; color: Theme.token; count: 24; size: 80; speed: 300 }
            Burst { id: leaves; anchors.centerIn: cards; source: Qt.resolvedUrl("art/leaf.svg"); count: 40; size: 110; endSize: 60; speed: 1100; life: 1100 }
            Burst { id: glints; anchors.fill: cards; color: Theme.go; count: 20; size: 70; speed: 260 }

            // The leaves follow the glints.
            ParallelAnimation {
                id: renewal
                ScriptAction { script: glints.play() }
                SequentialAnimation {
                    PauseAnimation { duration: 300 }
                    ScriptAction { script: leaves.play() }
                }
            }
            FanBooster { id: blower; anchors.centerIn: cards }
            Ribbon { id: ribbon; anchors.centerIn: cards; term: screen.successKey }
        }

        BoosterManagerView { id: boosters }

        GameHud {
            id: hud
            score: root.score
            time: screen.gameTime
            urgent: screen.isUrgent
            color: Theme.teal
            enabled: screen.topScale > 0
            transform: Scale { origin.x: hud.width / 2; xScale: screen.topScale }
        }

        Item { id: lightLayer; anchors.fill: parent }

        PoolController {
            id: effects

            PoolableData { name: "LightParticleController"; initialCount: 12; source: LightParticleView {} }
            PoolableData { name: "MoneyIncreaseText"; initialCount: 2; source: MoneyIncreaseTextView {} }
            PoolableData { name: "LetterHighlightEffect"; initialCount: 6; source: LetterHighlightView {} }
        }
        Ribbon { id: endPanel; objectName: "EndScreen"; anchors.centerIn: parent; height: 300; color: "#a5672f"; term: "LXGameOverText"; stay: 2000 }
        // The rules decide what a lesson accepts, so that pausing always works.
        TutorialGuideView { id: lesson; enabled: false }

        Item {
            id: handLayer
            objectName: "LessonHand"
            anchors.fill: parent
            visible: false

            TutorialHand { id: hand; taps: false; isMirrored: x + 150 > handLayer.width }
        }
    }
}
