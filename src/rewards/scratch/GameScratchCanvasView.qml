pragma ComponentBehavior: Bound
import QtQuick
import Zinto.Engine
import Zinto.Rewards
import Zinto.Ui

GameScratchCanvas {
    id: root

    objectName: "ScratchCard"
    anchors.fill: parent
    visible: false
    cover: foil
    confetti: cheer
    opening: ParallelAnimation {
        NumberAnimation { target: card; property: "scale"; from: 0; to: 1; duration: 450; easing.type: Easing.OutBack }
        NumberAnimation { target: card; property: "rotation"; from: -20; to: 0; duration: 450; easing.type: Easing.OutBack }
    }
    closing: NumberAnimation { target: card; property: "scale"; to: 0; duration: 350; easing.type: Easing.InBack }

    Dimmer {}
    Rays { anchors.centerIn: parent; size: 1700; opacity: 0.3 }
    Slab {
        id: card

        anchors.centerIn: parent
        width: 920
        height: 1240
        radius: 64

        Label { x: 50; y: 56; width: 820; term: "Rewards/ScratchTitle"; size: 96; color: Theme.token }
        BodyText { x: 60; y: 180; width: 800; height: 140; term: "Rewards/ScratchInfo" }
        Well {
            x: 55
            y: 360
            width: 810
            height: 810

            Grid {
                anchors.centerIn: parent
                columns: 3
                spacing: 20

                Repeater {
                    model: 9

                    Slab {
                        id: frame

                        required property int index
                        readonly property bool isLit: Array.from(root.litFrames).includes(index)

                        objectName: isLit ? "WinningFrame" : "Frame"
                        width: 240
                        height: 240
                        color: isLit ? Theme.token : Theme.panel
                        onIsLitChanged: if (isLit) punch.restart()

                        Behavior on color { enabled: root.visible; ColorAnimation { duration: 500; easing.type: Easing.OutCubic } }

                        Label { anchors.fill: parent; text: (root.values[frame.index] ?? "") + "X"; size: 100; color: frame.isLit ? Theme.ink : "white" }
                        NumberAnimation { id: punch; target: frame; property: "scale"; from: 1.2; to: 1; duration: 900; easing.type: Easing.OutElastic }
                    }
                }
            }
            ErasableImage {
                id: foil

                objectName: "Cover"
                anchors.fill: parent
                image: pixels
                scratchText: caption

                Bitmap { id: pixels; anchors.fill: parent }
                Item {
                    id: caption

                    anchors.fill: parent

                    Label { anchors.fill: parent; anchors.margins: 60; term: "Rewards/ScratchHere"; size: 90; color: "#8a5200"; visible: !foil.isTouched }
                }
                Burst { x: foil.finger.x; y: foil.finger.y; rate: foil.isDrawing ? 40 : 0; color: Theme.token; speed: 300; life: 450 }
            }
        }
    }
    Confetti { id: cheer }
}
