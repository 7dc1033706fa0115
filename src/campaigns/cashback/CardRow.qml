import QtQuick
import Zinto.Ui

// A row of cards that scrolls sideways.
Flickable {
    readonly property alias row: row

    width: parent.width
    height: row.height
    contentWidth: row.width + 2 * Theme.margin
    flickableDirection: Flickable.HorizontalFlick

    Row { id: row; x: Theme.margin; spacing: Theme.gap }
}
