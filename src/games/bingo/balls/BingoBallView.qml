import QtQuick
import Zinto.Bingo
import Zinto.Ui

BingoBall {
    id: root

    objectName: place === 0 ? "NewestBall" : "OlderBall"
    x: place === 0 ? 0 : 66 + place * 144
    width: 260
    height: 260
    railLength: 5
    scale: !isActivated ? 0.3 : place === 0 ? 1 : 0.66
    rotation: isActivated ? 0 : -140
    opacity: isActivated && place <= railLength ? 1 : 0

    Behavior on x { NumberAnimation { duration: 100; easing.type: Easing.OutQuad } }
    Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutBack } }
    Behavior on rotation { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
    Behavior on opacity { NumberAnimation { duration: 200 } }

    RadialFill { anchors.fill: parent; anchors.margins: 9; visible: root.place === 0; value: root.ring; color: Theme.token }
    NumberBall { anchors.centerIn: parent; width: 200; number: root.ballNumber }
}
