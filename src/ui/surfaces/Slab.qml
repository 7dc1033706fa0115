import QtQuick
import Zinto.Engine

// A raised surface with a darker lip. Its children lie on its face.
Item {
    id: root

    property color color: Theme.accent
    property real radius: Theme.radius
    property real lip: Theme.lip
    property real gloss: 0.16
    // Draws the surface once into a picture, for a slab that stays on screen while a game plays: software drawing
    // pays many times over for a rounded, shaded rectangle what it pays for a picture. Its children stay live.
    property bool isCached
    default property alias content: body.data

    Item {
        anchors.fill: parent
        layer.enabled: root.isCached
        layer.smooth: true
        layer.textureSize: Display.pixels(width * Display.pixelScale, height * Display.pixelScale)

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: root.lip
            visible: root.lip > 0
            radius: root.radius
            color: Qt.darker(root.color, 1.55)
        }

        Rectangle {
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

    Item {
        id: body
        width: root.width
        height: root.height - root.lip
    }
}
