import QtQuick
import Zinto.Trade
import Zinto.Ui

TuningPanel {
    id: root

    readonly property real longest: 10

    objectName: "Tuning"
    anchors.fill: parent
    visible: false
    value: 4

    Dimmer {}

    Column {
        anchors.centerIn: parent
        width: 880
        spacing: 48

        Label { width: parent.width; term: "Trade/Tuning"; args: [root.value.toFixed(1)] }

        Well {
            objectName: "Slider"
            width: parent.width
            height: 80
            color: Theme.panel

            Ball { x: (parent.width - width) * root.value / root.longest; width: 80; color: Theme.token }
            MouseArea { anchors.fill: parent; onMouseXChanged: root.value = root.longest * Math.max(0, Math.min(1, mouseX / width)) }
        }

        SlabButton { objectName: "Close"; width: parent.width; icon: "close"; onClicked: root.Close() }
    }
}
