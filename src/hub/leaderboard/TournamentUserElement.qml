import QtQuick
import Zinto.Platform
import Zinto.Ui

// One rank of a leaderboard.
Panel {
    id: root

    required property var row
    readonly property bool hasTrophy: row.rank >= 1 && row.rank <= 3

    objectName: row.isUser ? "OwnRow" : "Row"
    width: 964
    height: 114
    radius: 34
    lip: 6
    color: row.isUser ? Theme.accent : hasTrophy ? Qt.lighter(Theme.panel, 1.25) : Theme.panel

    Ball {
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 78
        visible: root.hasTrophy
        color: root.row.rank === 1 ? Theme.token : root.row.rank === 2 ? "#c5cde6" : "#e8935a"
    }

    Label {
        x: 12
        width: 94
        height: parent.height
        text: root.row.rank + (root.hasTrophy ? "" : ".")
        size: 42
        color: root.hasTrophy ? Theme.ink : Theme.paper
    }

    Avatar { x: 118; anchors.verticalCenter: parent.verticalCenter; size: 84; icon: root.row.avatar; ring: root.row.isVerified ? Theme.info : Theme.muted }

    BodyText {
        id: name
        x: 222
        width: 330
        height: parent.height
        text: root.row.name
        color: root.row.isVerified ? "#a5e0ff" : "white"
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    VerifiedTick { x: name.x + name.contentWidth + 10; anchors.verticalCenter: parent.verticalCenter; visible: root.row.isVerified; width: 38 }
    Label { x: 590; width: 170; height: parent.height; text: root.row.score; horizontalAlignment: Text.AlignRight }

    Well {
        x: 786
        anchors.verticalCenter: parent.verticalCenter
        width: 160
        height: 72
        visible: root.row.moneyPrize !== "" || root.row.tokenPrize !== ""

        Label { anchors.fill: parent; anchors.margins: 8; text: root.row.moneyPrize; size: 42; color: Theme.money }
        Amount { anchors.centerIn: parent; visible: root.row.tokenPrize !== ""; text: root.row.tokenPrize; size: 36; color: Theme.token }
    }
}
