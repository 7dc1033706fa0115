import QtQuick
import Zinto.Ui

// Marks what pays money in a game: a cell, a question, a pickup.
Item {
    id: root

    property real size: 96
    property bool beats: true

    objectName: "MoneyMark"
    implicitWidth: size
    implicitHeight: size

    Glow { anchors.centerIn: parent; size: root.size * 2.1; color: Theme.money; scale: coin.scale * coin.scale }
    CurrencyIcon { id: coin; anchors.centerIn: parent; size: root.size; currency: "money" }

    Icon {
        x: root.size * 0.66
        y: -root.size * 0.1
        size: root.size * 0.44
        shape: "qrc:/qt/qml/Zinto/Ui/art/sparkle.svg"
        scale: 0.4 + (coin.scale - 1) * 7
    }

    SequentialAnimation {
        running: root.visible && root.beats
        loops: Animation.Infinite
        NumberAnimation { target: coin; property: "scale"; to: 1.1; duration: 520; easing.type: Easing.InOutSine }
        NumberAnimation { target: coin; property: "scale"; to: 1; duration: 520; easing.type: Easing.InOutSine }
    }
}
