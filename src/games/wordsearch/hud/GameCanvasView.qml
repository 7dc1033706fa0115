import QtQuick
import Zinto.Ui
import Zinto.Wordsearch

GameCanvas {
    id: root

    readonly property color restColor: Theme.teal

    height: 120
    bar: holder
    streakRise: ParallelAnimation {
        ScriptAction { script: stars.play() }
        PropertyAction { target: count; property: "scale"; value: 1 }
        SequentialAnimation {
            NumberAnimation { target: circle; property: "scale"; from: 2.5; to: 2.5; duration: 200 }
            NumberAnimation { target: circle; property: "scale"; to: 1; duration: 800; easing.type: Easing.OutBounce }
        }
        SequentialAnimation {
            ColorAnimation { target: circle; property: "color"; from: root.streakEffectColor; to: root.streakEffectColor; duration: 400 }
            ColorAnimation { target: circle; property: "color"; to: root.restColor; duration: 500; easing.type: Easing.OutCirc }
        }
    }
    streakSettle: ParallelAnimation {
        PropertyAction { target: circle; property: "scale"; value: 1 }
        PropertyAction { target: circle; property: "color"; value: root.restColor }
        PropertyAction { target: count; property: "scale"; value: 1 }
    }
    streakReset: SequentialAnimation {
        PropertyAction { target: circle; property: "color"; value: Theme.danger }
        ParallelAnimation {
            NumberAnimation { target: circle; property: "scale"; from: 2.25; to: 1; duration: 200; easing.type: Easing.OutCubic }
            NumberAnimation { target: count; property: "scale"; from: 1.2; to: 0; duration: 200; easing.type: Easing.OutCubic }
        }
        PauseAnimation { duration: 200 }
        ParallelAnimation {
            NumberAnimation { target: count; property: "scale"; to: 1; duration: 300; easing.type: Easing.OutBack }
            ColorAnimation { target: circle; property: "color"; to: root.restColor; duration: 300; easing.type: Easing.OutCubic }
        }
    }

    ProgressBar {
        id: holder
        objectName: "TimeBar"
        x: 136
        y: 30
        width: root.width - x
        height: 60
        color: "#06262c"
        value: root.fill
        fillColor: root.fill > 0.5 ? Theme.go : root.fill > 0.33 ? Theme.token : Theme.danger

        Burst {
            x: holder.width * root.fill
            y: holder.height / 2
            source: "qrc:/qt/qml/Zinto/Ui/art/glow.svg"
            rate: root.smokeRate
            size: 50
            endSize: 110
            speed: 170
            spread: 25
            gravity: -60
            life: 600
        }
    }

    Burst { id: stars; anchors.centerIn: count; color: Theme.token; count: root.starCount }
    Rectangle { id: circle; width: 120; height: 120; radius: 60; color: root.restColor; border.width: 7; border.color: "#fff3d9" }
    Label { id: count; objectName: "Streak"; anchors.fill: circle; anchors.margins: 14; size: 56; text: "x" + root.streak }
}
