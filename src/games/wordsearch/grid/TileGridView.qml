import QtQuick
import Zinto.Wordsearch

TileGrid {
    id: root

    readonly property real pitch: 132

    objectName: "Grid"
    width: columns * pitch
    height: rows * pitch

    Repeater {
        model: root.columns * root.rows

        TileView {
            required property int index

            x: Math.floor(index / root.rows) * root.pitch
            y: (root.rows - 1 - index % root.rows) * root.pitch
            width: root.pitch
            height: root.pitch
        }
    }
}
