import QtQuick
import Zinto.Trade
import Zinto.Ui

NewsSlot {
    id: root

    required property var newsColors
    readonly property real unit: 176
    readonly property color tint: newsColors[effect]

    objectName: "Headline"
    x: across * unit
    y: -level * unit
    width: 1000
    height: 160
    visible: false

    Slab {
        anchors.fill: parent
        color: Qt.darker(root.tint, 1.7 + 1.3 * (1 - root.liveOpacity))
        radius: 36
        lip: 8

        Emoji { objectName: "Mood"; x: 64; anchors.verticalCenter: parent.verticalCenter; text: ["📰", "📈", "📉", "🚀", "💥"][root.effect]; size: 76 }
        BodyText { x: 184; width: 680; height: parent.height; term: root.term; size: 40; color: "white"; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter }

        Rectangle {
            x: parent.width - width - 16
            y: 14
            width: 112
            height: 44
            radius: 22
            color: "white"
            // Gone on a headline at rest, whose slab keeps a trace of it.
            opacity: Math.max(0, (root.liveOpacity - 0.1) / 0.9)

            Label { anchors.fill: parent; anchors.leftMargin: 10; anchors.rightMargin: 10; term: "Trade/Live"; size: 28; color: Theme.danger }
        }
    }
}
