import QtQuick
import Zinto.Ui

// A short line such as "Tap to continue", on a dark pill so that it reads over whatever lies below it.
Rectangle {
    property alias term: line.term
    property alias size: line.size
    property alias textColor: line.color

    width: line.implicitWidth + 2 * Theme.gap
    height: line.implicitHeight + Theme.gap
    radius: height / 2
    color: Qt.alpha(Theme.well, 0.85)

    BodyText { id: line; anchors.centerIn: parent }
}
