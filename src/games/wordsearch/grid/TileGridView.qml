import QtQuick
import Zinto.Engine
import Zinto.Wordsearch

TileGrid {
    id: root

    readonly property real pitch: 132

    objectName: "Grid"
    width: columns * pitch
    height: rows * pitch

    // Warmed in two halves: each card draws itself into a picture of its own, and the first frame of all of them at
    // once is too long for the loading animation.
    WarmUp { id: warmUp; parts: 2 }

    Repeater {
        model: root.columns * root.rows

        TileView {
            required property int index

            visible: warmUp.step !== 0 || index < root.columns * root.rows / 2
            x: Math.floor(index / root.rows) * root.pitch
            y: (root.rows - 1 - index % root.rows) * root.pitch
            width: root.pitch
            height: root.pitch
        }
    }
}
