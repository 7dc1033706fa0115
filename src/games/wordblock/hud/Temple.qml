import QtQuick
import Zinto.Ui

// The jungle behind the board, with lights that answer the play.
Backdrop {
    id: root

    property bool pulses
    readonly property alias flash: flash

    topColor: "#0f6b66"
    bottomColor: "#06222e"
    patterned: false
    onPulsesChanged: lights.opacity = 0

    Picture { width: 1080; height: 620; y: (root.height - 1920) / 2; source: "art/temple.svg" }
    Item {
        id: lights

        anchors.fill: parent
        opacity: 0

        Glow { x: -260; y: root.height / 2 - 1000; size: 800; color: root.pulses ? Theme.danger : Theme.token }
        Glow { x: 540; y: root.height / 2 - 1000; size: 800; color: root.pulses ? Theme.danger : Theme.token }
    }
    SequentialAnimation {
        id: flash

        NumberAnimation { target: lights; property: "opacity"; to: 1; duration: 1000; easing.type: Easing.OutQuad }
        NumberAnimation { target: lights; property: "opacity"; to: 0; duration: 500 }
    }
    SequentialAnimation {
        running: root.visible && root.pulses
        loops: Animation.Infinite

        NumberAnimation { target: lights; property: "opacity"; to: 1; duration: 1000 }
        NumberAnimation { target: lights; property: "opacity"; to: 0; duration: 1000 }
    }
}
