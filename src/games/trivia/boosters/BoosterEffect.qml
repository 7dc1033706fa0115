import QtQuick
import Zinto.Ui

// A booster's picture bursts up over the question for a second.
Item {
    id: root

    required property url picture
    required property color color
    readonly property Animation flash: SequentialAnimation {
        ScriptAction { script: sparks.play() }
        NumberAnimation { target: ball; property: "scale"; from: 0; to: 1; duration: 300; easing.type: Easing.OutBack }
        PauseAnimation { duration: 450 }
        NumberAnimation { target: ball; property: "scale"; to: 0; duration: 250; easing.type: Easing.InBack }
    }

    anchors.centerIn: parent
    anchors.verticalCenterOffset: -230

    Burst { id: sparks; color: root.color; count: 30; size: 90; speed: 900; gravity: 0 }

    Ball {
        id: ball
        anchors.centerIn: parent
        width: 340
        scale: 0
        color: root.color

        Picture { anchors.centerIn: parent; width: 200; height: 200; source: root.picture }
    }
}
