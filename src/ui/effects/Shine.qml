import QtQuick

// A gleam that now and then sweeps across its parent.
Rectangle {
    id: root

    property bool playing: true
    property real strength: 0.45
    property int sweepTime: 700
    property int restTime: 1600
    property real place

    function at(offset: real): real { return Math.max(0, Math.min(1, place + offset)) }

    anchors.fill: parent
    radius: Theme.radius
    opacity: playing ? Math.sin(place * Math.PI) : 0
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: root.at(-0.18); color: "#00ffffff" }
        GradientStop { position: root.at(0); color: Qt.rgba(1, 1, 1, root.strength) }
        GradientStop { position: root.at(0.18); color: "#00ffffff" }
    }

    SequentialAnimation on place {
        running: root.visible && root.playing
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: root.sweepTime }
        PauseAnimation { duration: root.restTime }
    }
}
