import QtQuick

// A glossy sphere; with a text, it carries that on a white spot.
Rectangle {
    id: root

    property string text

    width: 140
    height: width
    radius: width / 2
    color: Theme.danger
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.tint(root.color, "#66ffffff") }
        GradientStop { position: 0.5; color: root.color }
        GradientStop { position: 1; color: Qt.darker(root.color, 1.35) }
    }

    Rectangle {
        anchors.centerIn: parent
        width: root.width * 0.64
        height: width
        radius: width / 2
        visible: root.text !== ""

        Label { anchors.fill: parent; anchors.margins: 3; text: root.text; size: root.width * 0.36; color: Theme.ink }
    }
}
