import QtQuick
import Zinto.Ui

// The fan that springs up over the board, blows and folds away.
Item {
    id: root

    readonly property alias animation: animation

    width: 520
    height: 520
    visible: animation.running

    Rectangle { anchors.fill: parent; radius: width / 2; color: "#b00b4a55"; border.width: 18; border.color: Theme.orange }
    Picture { id: blades; anchors.fill: parent; anchors.margins: 24; source: "art/fan.svg" }

    ParallelAnimation {
        id: animation
        NumberAnimation { target: blades; property: "rotation"; from: 0; to: 1440; duration: 1200; easing.type: Easing.InOutQuad }
        SequentialAnimation {
            NumberAnimation { target: root; property: "scale"; from: 0; to: 1; duration: 400; easing.type: Easing.OutBack }
            PauseAnimation { duration: 500 }
            NumberAnimation { target: root; property: "scale"; to: 0; duration: 300; easing.type: Easing.InBack }
        }
    }
}
