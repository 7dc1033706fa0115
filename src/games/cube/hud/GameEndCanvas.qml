import QtQuick
import Zinto.Ui

Item {
    id: root

    property int score
    property int maximum

    signal cheered

    objectName: "EndPanel"
    anchors.fill: parent

    Dimmer { anchors.fill: parent }
    Rays { anchors.centerIn: parent; anchors.verticalCenterOffset: -220; size: 1000; color: Theme.info }

    Column {
        anchors.centerIn: parent
        spacing: 40

        Label { width: 900; term: "Cube/TotalPoints"; size: Theme.titleSize }
        Label { id: points; objectName: "Points"; width: 900; height: 320; text: root.score; size: 220; color: Theme.token; scale: 0 }
        Label { id: caption; width: 900; term: "Cube/HighestCube"; size: Theme.headingSize; opacity: 0 }
        CubeBadge { id: highest; anchors.horizontalCenter: parent.horizontalCenter; size: 260; face: String(root.maximum); scale: 0 }
    }

    SequentialAnimation {
        running: root.visible

        NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 300 }
        NumberAnimation { target: points; property: "scale"; to: 1; duration: 600; easing.type: Easing.OutBack; easing.overshoot: 3 }
        ScriptAction { script: root.cheered() }
        NumberAnimation { target: caption; property: "opacity"; to: 1; duration: 300 }
        ScriptAction { script: root.cheered() }
        NumberAnimation { target: highest; property: "scale"; to: 1; duration: 600; easing.type: Easing.OutBack; easing.overshoot: 3 }
    }
}
