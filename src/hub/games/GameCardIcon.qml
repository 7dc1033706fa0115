import QtQuick
import Zinto.Hub

GameCardAnimationController {
    id: root
    property url art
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

        Loader { anchors.fill: parent; source: root.art }

        SequentialAnimation on y {
            running: root.visible
            loops: Animation.Infinite

            NumberAnimation { to: -5; duration: root.floatTime; easing.type: Easing.InOutSine }
            NumberAnimation { to: 5; duration: root.floatTime; easing.type: Easing.InOutSine }
        }
    }
}
