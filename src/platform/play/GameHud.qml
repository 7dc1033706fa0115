import QtQuick
import Zinto.Ui

// The row at the top of a game: pause, score and time.
Item {
    id: root

    property int score
    // As engine::MinutesText gives it. Without one the score takes the whole row.
    property string time
    // Time is short: the clock turns red and beats.
    property bool urgent
    property color color: Theme.accent
    readonly property alias pauseButton: pauseButton
    readonly property alias scoreStat: scoreStat
    readonly property alias timeStat: timeStat

    objectName: "Hud"
    width: parent ? parent.width : 1080
    implicitHeight: Theme.margin + scoreStat.height

    onScoreChanged: scoreStat.pulse()
    onTimeChanged: if (urgent) timeStat.pulse()

    IconButton {
        id: pauseButton
        objectName: "Pause"
        x: Theme.margin
        anchors.verticalCenter: scoreStat.verticalCenter
        icon: "pause"
        color: root.color
        greysOut: false
    }

    HudStat {
        id: scoreStat
        objectName: "Score"
        x: pauseButton.x + pauseButton.width + Theme.margin
        y: Theme.margin
        width: (root.time === "" ? root.width : timeStat.x) - x - Theme.margin
        term: "Play/Score"
        text: root.score
        textColor: Theme.token
    }

    HudStat {
        id: timeStat
        objectName: "Time"
        x: root.width - width - Theme.margin
        y: Theme.margin
        width: 400
        visible: root.time !== ""
        term: "Play/Time"
        text: root.time
        textColor: root.urgent ? Theme.danger : "white"
        border.width: root.urgent ? 4 : 0
        border.color: Theme.danger
    }
}
