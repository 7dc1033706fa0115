import QtQuick

// A cube as a flat picture.
Rectangle {
    id: root

    property real size: 200
    property alias face: front.face

    width: size
    height: size * 1.1
    radius: size * 0.2
    color: Qt.darker(front.color, 1.5)

    CubeFace { id: front; width: root.size; radius: root.radius }
}
