import QtQuick
import Zinto.Ui

// Names a booster as it begins.
Slab {
    id: root

    property alias term: label.term
    property alias picture: picture.source

    width: 900
    height: 190
    scale: 0

    Picture { id: picture; x: 30; anchors.verticalCenter: parent.verticalCenter; width: 130; height: 130 }
    Label { id: label; x: 180; width: 690; height: parent.height; size: 76 }
}
