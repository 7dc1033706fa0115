import QtQuick

// Its children pulse for as long as they are shown.
Item {
    id: root

    property bool playing: true
    property real scaleMultiplier: 1.1
    property int scaleTime: 700
    property int scaleInitialDelay: 300
    property int scaleEase: Easing.InOutSine

    SequentialAnimation {
        running: root.visible && root.playing
        onStopped: root.scale = 1
        PauseAnimation { duration: root.scaleInitialDelay }
        SequentialAnimation {
            loops: Animation.Infinite
            NumberAnimation { target: root; property: "scale"; to: root.scaleMultiplier; duration: root.scaleTime; easing.type: root.scaleEase }
            NumberAnimation { target: root; property: "scale"; to: 1; duration: root.scaleTime; easing.type: root.scaleEase }
        }
    }
}
