import QtQuick
import Zinto.Ui

Slab {
    id: root

    readonly property alias show: show

    objectName: "EndBanner"
    anchors.centerIn: parent
    width: 860
    height: 230
    scale: 0
    color: Theme.orange

    Label { anchors.fill: parent; anchors.margins: 30; term: "SVQGameOverText"; size: 120 }
    SequentialAnimation {
        id: show

        PropertyAction { target: root; property: "opacity"; value: 1 }
        NumberAnimation { target: root; property: "scale"; from: 0; to: 1; duration: 1500; easing.type: Easing.OutBack }
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: 2000; easing.type: Easing.InQuad }
    }
}
