import QtQuick
import Zinto.Ui

// One part of the score on the end screen.
Panel {
    id: root

    property alias term: caption.term
    property int value
    property color tint

    width: 400
    height: 200

    Label { id: caption; x: 20; y: 16; width: parent.width - 40; height: 60; size: Theme.captionSize; color: Theme.quiet }
    Label { objectName: "Value"; y: 80; width: parent.width; height: 100; text: root.value; size: 84; color: root.tint }
}
