import QtQuick
import Zinto.Ui

// A looping clip of three steps on the exchange's app.
Well {
    id: root

    // The steps are the terms <steps>1 to <steps>3.
    required property string steps
    required property var emojis
    property real progress
    readonly property int step: Math.min(2, Math.floor(progress))

    width: parent.width
    height: 420

    NumberAnimation on progress { from: 0; to: 3; duration: 5400; loops: Animation.Infinite; running: root.visible }

    Slab {
        x: 50
        y: 30
        width: 220
        height: 360
        color: Theme.paper

        Rectangle { x: 75; y: 16; width: 70; height: 14; radius: 7; color: Theme.ink }
        Emoji { y: 80; width: 220; text: root.emojis[root.step]; size: 120 }
        ProgressBar { x: 25; y: 270; width: 170; height: 32; value: root.progress - root.step }
    }
    Column {
        x: 310
        anchors.verticalCenter: parent.verticalCenter

        Repeater {
            model: 3

            BodyText {
                required property int index

                width: 590
                height: 116
                term: root.steps + (index + 1)
                size: 36
                horizontalAlignment: Text.AlignLeft
                color: index === root.step ? Theme.token : Theme.quiet
            }
        }
    }
}
