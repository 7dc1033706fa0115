import QtQuick
import Zinto.Trade
import Zinto.Ui

EndPanel {
    id: root

    objectName: "Reckoning"
    anchors.fill: parent
    visible: false

    component Entry: Item {
        id: entry

        property alias term: caption.term
        property alias text: figure.text
        property alias color: figure.color
        property alias size: figure.size
        readonly property alias caption: caption
        readonly property alias figure: figure

        width: 760
        height: 150

        Well { anchors.fill: parent; color: "#061026" }
        Label { id: caption; x: 40; width: 330; height: entry.height; size: 56; color: "#9cc4ea"; horizontalAlignment: Text.AlignLeft; scale: 0 }
        Label { id: figure; objectName: "Figure"; x: 380; width: 340; height: entry.height; size: 80; horizontalAlignment: Text.AlignRight; scale: 0 }
    }

    component Reveal: SequentialAnimation {
        id: steps

        property Item caption
        property Item figure

        NumberAnimation { target: steps.caption; property: "scale"; to: 1; duration: 340; easing.type: Easing.OutQuad }
        PauseAnimation { duration: 250 }
        NumberAnimation { target: steps.figure; property: "scale"; to: 1; duration: 340; easing.type: Easing.OutQuad }
    }

    reveal: SequentialAnimation {
        NumberAnimation { target: card; property: "scale"; to: 1; duration: 340; easing.type: Easing.OutQuad }
        Reveal { caption: trades.caption; figure: trades.figure }
        Reveal { caption: profit.caption; figure: profit.figure }
        Reveal { caption: total.caption; figure: total.figure }
    }

    Dimmer {}

    Slab {
        id: card
        anchors.centerIn: parent
        width: 880
        height: 860
        color: "#16406b"
        radius: 64
        gloss: 0.06
        scale: 0

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: -190; width: 432; height: 312; source: "art/emblem.svg" }

        Column {
            x: 60
            y: 130
            spacing: 28

            Label { width: 760; height: 120; term: "Trade/Closed"; size: 84 }
            Entry { id: trades; objectName: "Trades"; term: "Trade/Transactions"; text: root.transactions }
            Entry {
                id: profit
                objectName: "Profit"
                term: "Trade/Profit"
                text: (root.totalProfit > 0 ? "+" : "") + root.totalProfit
                color: root.totalProfit > 0 ? Theme.go : root.totalProfit < 0 ? Theme.danger : "white"
            }
            Entry { id: total; objectName: "Total"; term: "Trade/Total"; text: root.total; color: Theme.token; size: 104 }
        }
    }
}
