import QtQuick
import Zinto.Ui

Item {
    id: root
    required property int number
    required property string reward
    required property bool isPlayed
    required property bool isNext
    required property real ticking
    required property real announcing
    objectName: "Step" + number
    height: 300

    Glow { anchors.centerIn: parent; size: 380; visible: root.isNext; opacity: 0.7 }

    Slab {
        anchors.fill: parent
        anchors.margins: 16
        radius: 36
        lip: 10
        color: root.isPlayed ? Qt.darker(Theme.go, 1.25) : root.isNext ? Theme.accent : Theme.muted

        Rectangle { anchors.fill: parent; visible: root.isNext; radius: 36; color: "transparent"; border.width: 6; border.color: Theme.token }
        Amount { anchors.horizontalCenter: parent.horizontalCenter; y: 48; text: root.reward; size: 76 }

        Label {
            id: caption
            x: 20
            y: 168
            width: parent.width - 2 * x
            height: 60
            visible: !root.isNext
            opacity: 1 - root.ticking
            text: qsTrId("EndScreenProgressGame2").replace("/*/", root.number)
            size: 40
            color: Theme.paper
        }

        Label { anchors.fill: caption; visible: root.isNext; opacity: root.announcing; term: "GameEnd/NextGame"; size: 40; color: Theme.token }

        Ball {
            objectName: "Tick"
            anchors.centerIn: caption
            width: 80
            scale: root.ticking
            color: Theme.paper

            Icon { anchors.centerIn: parent; name: "check"; size: 52; color: Qt.darker(Theme.go, 1.4) }
        }
    }
}
