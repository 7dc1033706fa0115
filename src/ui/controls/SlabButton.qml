import QtQuick
import Zinto.Ui

// A raised button with a caption and perhaps an icon. Further children lie on its face.
Button {
    id: root

    property alias term: label.term
    property alias args: label.args
    property alias text: label.text
    property alias icon: icon.name
    property color color: Theme.go
    property color textColor: "white"
    property real size: Math.min(64, height * 0.42)
    property alias radius: slab.radius
    property alias lip: slab.lip
    // Off for a button that is only briefly not interactable, and should not flicker.
    property bool greysOut: true
    default property alias content: face.data

    implicitWidth: 480
    implicitHeight: Theme.buttonHeight

    Slab {
        id: slab
        anchors.fill: parent
        color: root.interactable || !root.greysOut ? root.color : Theme.disabled
        radius: Math.min(Theme.radius, root.height * 0.3)

        Item {
            id: face
            anchors.fill: parent
            opacity: root.interactable || !root.greysOut ? 1 : 0.6

            Row {
                anchors.centerIn: parent
                spacing: 18

                Icon {
                    id: icon
                    anchors.verticalCenter: parent.verticalCenter
                    visible: name !== ""
                    size: root.size * 1.1
                    color: root.textColor
                }

                Label {
                    id: label
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(natural.advanceWidth + 4, root.width - 56 - (icon.name === "" ? 0 : icon.size + 18))
                    visible: text !== ""
                    size: root.size
                    color: root.textColor

                    TextMetrics { id: natural; font: label.font; text: label.text }
                }
            }
        }
    }
}
