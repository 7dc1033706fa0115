import QtQuick
import Zinto.Ui

// A pyramid of coins around its own position.
Item {
    id: root

    property string currency: "token"
    // The size that its name begins with sets how high the heap is.
    property string product
    readonly property var rowsBySize: ({ small: 1, medium: 2, large: 3, xlarge: 4, xxlarge: 5 })
    property int rows: rowsBySize[product.split("_")[0]] ?? 1
    readonly property real coin: 280 / (rows + 1) + rows * 4

    Repeater {
        model: root.rows * (root.rows + 1) / 2

        CurrencyIcon {
            required property int index
            readonly property int row: Math.floor((Math.sqrt(8 * index + 1) - 1) / 2)
            readonly property int column: index - row * (row + 1) / 2

            x: (column - row / 2) * size * 0.72 - size / 2
            y: (row - (root.rows - 1) / 2) * size * 0.42 - size / 2
            rotation: index * 37 % 40 - 16
            currency: root.currency
            size: root.coin
        }
    }
}
