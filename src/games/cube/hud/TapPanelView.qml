import QtQuick
import Zinto.Cube
import Zinto.Ui

TapPanel {
    id: root

    property string title
    property string text
    property string prompt: "Cube/TapToContinue"
    default property alias picture: stage.data

    anchors.fill: parent
    visible: false
    inputPanelButton: everywhere

    children: [
        Rectangle { anchors.fill: parent; color: Theme.shade },
        Item {
            id: stage
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -300

            Rays { anchors.centerIn: parent; size: 900; color: Theme.info }
        },
        Column {
            x: 90
            y: root.height / 2 + 40
            width: 900
            spacing: 36

            Label { width: parent.width; term: root.title; size: 110; color: Theme.token }
            BodyText { width: parent.width; term: root.text; size: 48 }
        },
        ProgressBar { x: 290; y: root.height - 300; width: 500; height: 36; value: root.holdLeft; visible: root.holdLeft > 0 },
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.height - 320
            term: root.prompt
            size: Theme.headingSize
            scale: root.holdLeft > 0 ? 0 : 1

            Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
        },
        Button { id: everywhere; objectName: "Close"; anchors.fill: parent; givesFeedback: false; interactable: root.holdLeft === 0 }
    ]
}
