import QtQuick
import Zinto.Trivia
import Zinto.Ui

EndScreen {
    id: root

    objectName: "TriviaEnd"
    anchors.centerIn: parent
    visible: false

    Glow { id: zone; anchors.centerIn: parent; size: 220; color: Theme.pink }

    Item {
        id: emblem

        Hexagon {
            anchors.centerIn: parent
            size: 980
            color: root.isSuccess ? Theme.token : Theme.accent

            Picture { anchors.fill: parent; source: "art/hexagon-gloss.svg" }
            NumberAnimation on rotation { from: 0; to: 360; duration: 30000; loops: Animation.Infinite; running: root.visible }
        }

        Rectangle { anchors.centerIn: parent; width: 760; height: 760; radius: 380; color: Theme.well }
    }

    Label { id: verdict; anchors.centerIn: parent; width: 680; term: root.endTerm; size: 116; wrapMode: Text.WordWrap }
    Burst { id: scan; count: 40; size: 90; speed: 1100; gravity: 0; life: 1000 }
    Burst { id: flies; count: 60; size: 64; speed: 700; gravity: -120; life: 2200; color: Theme.token }

    ParallelAnimation {
        running: root.visible
        NumberAnimation { target: emblem; property: "opacity"; from: 0; to: 0.65; duration: 700; easing.type: Easing.OutQuad }
        SequentialAnimation {
            PropertyAction { target: zone; property: "scale"; value: 1.8 }
            PauseAnimation { duration: 100 }
            NumberAnimation { target: zone; property: "scale"; to: 8; duration: 700; easing.type: Easing.InQuart }
        }
        SequentialAnimation {
            PropertyAction { target: verdict; property: "opacity"; value: 0 }
            PauseAnimation { duration: 300 }
            ScriptAction { script: { scan.play(); if (root.isSuccess) flies.play() } }
            NumberAnimation { target: verdict; property: "opacity"; to: 0.65; duration: 700; easing.type: Easing.OutQuad }
        }
    }
}
