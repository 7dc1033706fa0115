import QtQuick
import Zinto.Ui

Item {
    id: root
    property alias term: label.term
    property color color: Theme.pink
    width: 780
    height: 150

    Icon { x: -110; y: 22; size: 170; shape: Qt.resolvedUrl("art/ribbon-tail.svg"); color: Qt.darker(root.color, 1.35) }
    Icon { x: root.width - 60; y: 22; size: 170; rotation: 180; shape: Qt.resolvedUrl("art/ribbon-tail.svg"); color: Qt.darker(root.color, 1.35) }

    Slab {
        anchors.fill: parent
        radius: Theme.smallRadius
        color: root.color

        Label { id: label; objectName: "Headline"; anchors.fill: parent; anchors.margins: 16; size: 88 }
    }
}
