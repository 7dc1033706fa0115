import QtQuick
import Zinto.Ui

Rectangle {
    id: root

    property alias term: note.term
    property color tone: Theme.info

    width: parent.width
    height: note.height + 48
    radius: Theme.smallRadius
    color: Qt.alpha(tone, 0.16)
    border.width: 3
    border.color: tone

    Icon { x: 28; anchors.verticalCenter: parent.verticalCenter; name: "info"; size: 56; color: root.tone }
    BodyText { id: note; x: 110; y: 24; width: root.width - x - 28; size: 34; horizontalAlignment: Text.AlignLeft; color: Theme.paper }
}
