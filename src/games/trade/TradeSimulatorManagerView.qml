import QtQuick
import Zinto.Platform
import Zinto.Trade
import Zinto.Ui

TradeSimulatorManager {
    id: root

    // By NewsEffect: neutral, good, bad, very good, very bad.
    readonly property var newsColors: [Theme.info, "#7ddc4a", Theme.orange, "#12dfa0", Theme.danger]

    objectName: "Trade"
    anchors.fill: parent
    round: market
    endPanel: end
    settingsButton: pause

    GameAmbiencePlayer { id: ambience; ambienceSoundGroup: "Trade/ambience" }
    TradeRound { id: market; ambiencePlayer: ambience }

    Backdrop { topColor: "#0d4263"; bottomColor: "#071430" }
    Picture { anchors.bottom: parent.bottom; width: 1080; height: 620; source: "art/skyline.svg" }

    Row {
        id: topRow
        x: Theme.margin
        y: Theme.margin
        spacing: 32

        IconButton { id: pause; objectName: "Pause"; anchors.verticalCenter: parent.verticalCenter; icon: "pause"; color: Theme.teal; greysOut: false; feedBack.playSound: false }
        HudStat { objectName: "Rate"; width: 1000 - pause.width - clock.width - 2 * topRow.spacing; term: "Trade/Rate"; text: market.rateText; textColor: chart.tint }
        HudStat {
            id: clock
            objectName: "Time"
            width: 340
            term: "Play/Time"
            text: market.timeText
            textColor: market.hasCountdownStarted ? Theme.danger : "white"
            onTextChanged: if (market.hasCountdownStarted) pulse()
        }
    }

    Column {
        x: Theme.margin
        y: (root.height + topRow.y + topRow.height - height) / 2
        width: 1000
        spacing: 26

        TradeUiView { round: market }
        GraphicManagerView { id: chart; round: market; newsColors: root.newsColors }
        NewsManagerView { round: market; newsColors: root.newsColors }
        PercentageManagerView { round: market }
        TradeManagerView { round: market }
    }

    EndPanelView { id: end }
    TuningPanelView { round: market }
}
