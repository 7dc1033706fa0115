import QtQuick
import Zinto.Ui

// A glow from the screen's edges, for when time is short. It is clear until the game raises its opacity.
Item {
    id: root

    property color color: Theme.danger
    property real depth: 220

    anchors.fill: parent
    opacity: 0

    Repeater {
        model: [0, 90, 180, 270]

        Item {
            id: side

            required property int modelData

            anchors.centerIn: parent
            width: modelData % 180 ? root.height : root.width
            height: modelData % 180 ? root.width : root.height
            rotation: modelData

            Rectangle {
                width: side.width
                height: root.depth
                gradient: Gradient {
                    GradientStop { position: 0; color: root.color }
                    GradientStop { position: 0.35; color: Qt.alpha(root.color, 0.35) }
                    GradientStop { position: 1; color: Qt.alpha(root.color, 0) }
                }
            }
        }
    }
}
