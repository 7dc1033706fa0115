import QtQuick

// A raised surface with a darker lip. Its children lie on its face.
Item {
    id: root

    property color color: Theme.accent
    property real radius: Theme.radius
    property real lip: Theme.lip
    property real gloss: 0.16
    default property alias content: face.data

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: root.lip
        visible: root.lip > 0
        radius: root.radius
        color: Qt.darker(root.color, 1.55)
    }

    Rectangle {
        id: face
        width: root.width
        height: root.height - root.lip
        radius: root.radius
        border.width: 2
        border.color: Qt.tint(root.color, Qt.rgba(1, 1, 1, root.gloss * 1.5))
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint(root.color, Qt.rgba(1, 1, 1, root.gloss)) }
            GradientStop { position: 1; color: Qt.darker(root.color, 1.08) }
        }
    }
}
