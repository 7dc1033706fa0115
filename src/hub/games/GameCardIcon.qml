import QtQuick
import Zinto.Hub

GameCardAnimationController {
    id: root
    property url art
    // The largest scale it is shown at: the art is drawn that large, to stay sharp.
    property real detail: scale
    property int floatTime: 1500
    width: 360
    height: 260
    startAnimation: ParallelAnimation {
        NumberAnimation { target: body; property: "scale"; from: 0.6; to: 1; duration: 520; easing.type: Easing.OutBack }
        NumberAnimation { target: body; property: "rotation"; from: -10; to: 0; duration: 700; easing.type: Easing.OutElastic }
    }

    Item {
        id: body
        width: root.width
        height: root.height

        Loader { anchors.centerIn: parent; width: root.width * root.detail; height: root.height * root.detail; scale: 1 / root.detail; source: root.art }

        SequentialAnimation on y {
            running: root.visible
            loops: Animation.Infinite

            NumberAnimation { to: -5; duration: root.floatTime; easing.type: Easing.InOutSine }
            NumberAnimation { to: 5; duration: root.floatTime; easing.type: Easing.InOutSine }
        }
    }
}
