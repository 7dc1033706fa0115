import QtQuick
import Zinto.Rewards
import Zinto.Ui

RewardIcon {
    id: root

    property alias emoji: face.text
    property alias color: ball.color

    width: Theme.touch
    height: Theme.touch
    button: tap
    opening: NumberAnimation { target: ball; property: "scale"; from: 0.4; to: 1; duration: 300; easing.type: Easing.OutBack }
    staticLoop: SequentialAnimation {
        NumberAnimation { target: face; property: "rotation"; to: -10; duration: 200; easing.type: Easing.OutSine }
        NumberAnimation { target: face; property: "rotation"; to: 10; duration: 300; easing.type: Easing.InOutSine }
        NumberAnimation { target: face; property: "rotation"; to: 0; duration: 200; easing.type: Easing.InSine }
    }
    dynamicLoop: SequentialAnimation {
        NumberAnimation { target: face; property: "scale"; to: 1.4; duration: 160; easing.type: Easing.OutQuad }
        NumberAnimation { target: face; property: "scale"; to: 1; duration: 520; easing.type: Easing.OutBounce }
    }

    Button {
        id: tap

        anchors.fill: parent

        Ball {
            id: ball

            anchors.centerIn: parent
            width: 104
            color: Theme.accent

            Emoji { id: face; anchors.centerIn: parent; size: 62 }
        }
        Badge { objectName: "Badge"; x: 76; width: 44; height: 44; visible: root.hasBadge; text: "!"; size: 28 }
    }
}
