import QtQuick
import Zinto.Ui

// The ground of a row on a sheet.
Rectangle {
    radius: Theme.radius
    color: "white"
    border.width: 3
    border.color: Qt.alpha(Theme.quiet, 0.6)
}
