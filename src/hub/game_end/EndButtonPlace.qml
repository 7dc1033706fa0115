import QtQuick
import Zinto.Ui

// The place of a button at the foot of a result: on the left (-1), in the middle (0) or on the right (1).
GrowIn {
    property int side: 0
    x: (parent.width - width) / 2 + 245 * side
    y: parent.height - 136 - height / 2
    width: side === 0 ? 640 : 466
    height: Theme.buttonHeight
}
