import QtQuick
import Zinto.Ui

// A banner that unrolls, stays a moment and fades.
Item {
    id: root

    property alias term: label.term
    property color color: Theme.pink
    property int stay: 250
    readonly property alias animation: animation

    width: 820
    height: 170
    visible: animation.running
    transform: Scale { id: unroll; origin.x: root.width / 2 }

    Slab {
        anchors.fill: parent
        color: root.color

        Rectangle { anchors.fill: parent; anchors.margins: 14; radius: 32; color: "transparent"; border.width: 4; border.color: "#80fff3d9" }
        Picture { x: -40; y: -40; width: 120; height: 120; rotation: -80; source: "art/leaf.svg" }
        Picture { x: root.width - 80; y: -40; width: 120; height: 120; source: "art/leaf.svg" }
        Label { id: label; anchors.fill: parent; anchors.margins: 20; size: 60 + root.height / 5 }
    }

    SequentialAnimation {
        id: animation
        PropertyAction { target: root; property: "opacity"; value: 1 }
        NumberAnimation { target: unroll; property: "xScale"; from: 0; to: 1; duration: 280; easing.type: Easing.OutBack }
        PauseAnimation { duration: root.stay }
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: 220; easing.type: Easing.InQuad }
    }
}
