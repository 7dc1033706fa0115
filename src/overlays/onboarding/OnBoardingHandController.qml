import QtQuick
import Zinto.Ui

// A hand that points up at this item's position, and nods towards it.
Item {
    id: root

    property real retreat

    Picture { x: -55; y: root.retreat - 10; width: 150; height: 175; source: "qrc:/qt/qml/Zinto/Ui/art/hand.svg" }

    SequentialAnimation on retreat {
        running: root.visible
        loops: Animation.Infinite
        NumberAnimation { from: 56; to: 0; duration: 450; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 0; to: 56; duration: 450; easing.type: Easing.InOutQuad }
    }
}
