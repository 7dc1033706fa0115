import QtQuick
import Zinto.Ui

// The frame of a queued popup. The dimmed screen around its card is a button, and its component plays the opening.
PopupFrame {
    id: root

    readonly property Button fadeButton: Button {
        objectName: "Fade"
        parent: root.dimmer
        anchors.fill: parent
        givesFeedback: false
    }
    readonly property Item shield: Blocker { parent: root.card; z: -1 }
    readonly property Animation opening: ParallelAnimation {
        NumberAnimation { target: root.dimmer; property: "opacity"; from: 0.3; to: 1; duration: 160 }
        SequentialAnimation {
            NumberAnimation { target: root.card; property: "scale"; from: 0.6; to: 1.05; duration: 200; easing.type: Easing.OutCubic }
            NumberAnimation { target: root.card; property: "scale"; to: 1; duration: 110; easing.type: Easing.OutCubic }
        }
    }

    popsIn: false
}
