import QtQuick
import Zinto.Engine

// One of art/icons by name, or any shape by its address, in one colour.
Item {
    id: root

    property string name
    property url shape: name === "" ? "" : "qrc:/qt/qml/Zinto/Ui/art/icons/" + name + ".svg"
    property color color: "white"
    property real size: 64

    implicitWidth: size
    implicitHeight: size

    // Held only while shown: the large effects behind prizes wait hidden in many screens.
    Picture {
        anchors.fill: parent
        source: root.visible ? Display.tinted(root.shape, root.color) : ""
    }
}
