import QtQuick
import Zinto.Ui

Picture {
    id: root

    // Ends at the hit.
    readonly property alias swing: swing

    x: 330
    y: 60
    width: 480
    height: 480
    visible: swing.running || recoil.running
    transformOrigin: Item.Bottom
    source: "art/hammer.svg"

    SequentialAnimation {
        id: swing

        onFinished: recoil.restart()

        PropertyAction { target: root; property: "rotation"; value: 0 }
        NumberAnimation { target: root; property: "scale"; from: 0; to: 1; duration: 350; easing.type: Easing.OutBack }
        NumberAnimation { target: root; property: "rotation"; to: 35; duration: 280; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "rotation"; to: -85; duration: 130; easing.type: Easing.InQuad }
    }
    SequentialAnimation {
        id: recoil

        NumberAnimation { target: root; property: "rotation"; to: -65; duration: 180; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "scale"; to: 0; duration: 220; easing.type: Easing.InBack }
    }
}
