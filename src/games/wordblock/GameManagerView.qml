import QtQuick
import Zinto.Platform
import Zinto.Ui
import Zinto.Wordblock

GameManager {
    id: root

    objectName: "Wordblock"
    anchors.fill: parent
    wordManager: words
    touchController: touch
    boosterManager: boosters
    tutorialManager: tutorial
    conditionalRewardController: money
    mask: character
    settingsButton: hud.pauseButton
    camera: world
    explosionGlow: temple.flash
    tier1Rise: newWords.rise
    hammerSwing: hammer.swing
    endPopup: endBanner.show

    GameAmbiencePlayer { ambienceSoundGroup: "Wordblock/ambience" }
    Temple { id: temple; pulses: root.timePressureCount >= 2 && !root.hasEnded }
    Item {
        id: world

        width: root.width
        height: root.height

        // Everything in here shares the board's coordinates.
        Item {
            x: (root.width - width) / 2
            y: 410 + (root.height - 1920) / 2
            width: 900
            height: 900

            MaskView { id: character; x: 450 - width / 2; y: -height - 6; isHeated: root.timePressureCount >= 1 }
            Item {
                id: pivot

                BoardManagerView { id: board; centerPivot: pivot; groupBanner: banner.show }
                TurnStrips { turnsUp: touch.holdsHorizontal; turnsFlat: touch.holdsVertical }
                Well { x: -50; y: 1010; width: 1000; height: 240; color: "#80031c20" }
                WordManager {
                    id: words

                    board: board
                    effects: effects
                    wordPositions: [Qt.point(215, 1072), Qt.point(685, 1072), Qt.point(450, 1190)]
                }
            }
            Burst { y: 900; width: 900; source: "qrc:/qt/qml/Zinto/Ui/art/glow.svg"; color: "#cfe3d8"; opacity: 0.3; rate: root.timePressureCount === 2 && !root.hasEnded ? 10 : 0; size: 160; endSize: 300; speed: 120; spread: 30; gravity: 0; life: 1500 }
            Burst { id: stones; y: -500; width: 900; source: Qt.resolvedUrl("art/stone.svg"); count: 40; size: 70; endSize: 60; angle: 90; spread: 12; speed: 700; gravity: 900; life: 1700 }
            PoolManagerView { id: effects; pointTextTransform: hud.scoreStat; popups: popups }
            Tier1BoosterEffect { id: newWords }
            Hammer { id: hammer }
            GroupBanner { id: banner; groupSize: board.bannerGroupSize }
        }
    }
    EdgeAlert { opacity: root.timePressureCount >= 2 && !root.hasEnded ? 0.35 : 0; visible: opacity > 0; Behavior on opacity { NumberAnimation { duration: 1000 } } }
    GameHud { id: hud; score: root.score; time: root.time; urgent: root.timePressureCount >= 1; color: Theme.teal }
    BoosterManagerView { id: boosters }
    ScorePopups { id: popups; anchors.fill: parent }
    TouchController { id: touch; words: words; yOffset: 140; stripDistance: 40 }
    ConditionalRewardController { id: money; board: board }
    TutorialManagerView { id: tutorial }
    EndBanner { id: endBanner }

    onTimePressureCountChanged: if (timePressureCount === 3) stones.play()
}
