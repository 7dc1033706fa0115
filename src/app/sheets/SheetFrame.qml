import QtQuick
import QtQuick.Layouts
import Zinto.Ui

// A pale card that rises from the bottom edge, so that it reads as the device's and not as the app's. Its children are
// laid out as a column.
Item {
    id: root

    property alias titleTerm: title.term
    property alias noteTerm: note.term
    readonly property alias closeButton: closeButton
    default property alias content: column.data
    property real risen

    anchors.fill: parent

    NumberAnimation on risen { to: 1; duration: 280; easing.type: Easing.OutCubic }

    Dimmer { opacity: 0.2 + 0.7 * root.risen }

    Rectangle {
        y: root.height - (height - radius) * root.risen
        width: root.width
        height: note.y + note.height + 56 + radius
        radius: 64
        color: Theme.paper

        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; y: 22; width: 120; height: 12; radius: 6; color: Theme.quiet }

        SimulatedBadge { x: 56; y: 64 }

        Label {
            id: title
            x: 56
            y: 128
            width: closeButton.x - x - Theme.gap
            horizontalAlignment: Text.AlignLeft
            size: 72
            color: Theme.ink
        }

        IconButton {
            id: closeButton
            objectName: "Close"
            x: parent.width - width - 56
            y: 72
            icon: "close"
            color: Theme.muted
        }

        ColumnLayout { id: column; x: 56; y: 256; width: parent.width - 2 * x; spacing: 32 }

        BodyText {
            id: note
            x: column.x
            y: column.y + column.height + 40
            width: column.width
            size: Theme.captionSize
            color: Theme.muted
        }
    }
}
