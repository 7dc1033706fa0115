import QtQuick
import Zinto.Ui

// Sweeps across the table when a new highest number is made.
Row {
    id: root

    property int number
    readonly property real middle: (1080 - width) / 2

    function play() { sweep.restart() }

    y: parent.height / 2 + 80
    spacing: 30
    opacity: 0

    Label { height: 150; term: "Cube/NewMaximum"; size: Theme.titleSize }
    CubeBadge { size: 150; face: String(root.number); rotation: 8 }

    SequentialAnimation {
        id: sweep

        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 175 }
            NumberAnimation { target: root; property: "x"; from: -root.width; to: root.middle; duration: 350; easing.type: Easing.OutCubic }
        }
        NumberAnimation { target: root; property: "x"; to: root.middle + 10; duration: 700 }
        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; to: 0; duration: 700 }
            NumberAnimation { target: root; property: "x"; to: 1080; duration: 700; easing.type: Easing.InCubic }
        }
    }
}
