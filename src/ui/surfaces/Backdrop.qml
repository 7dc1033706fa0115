import QtQuick

// The ground of a whole screen.
Rectangle {
    id: root

    property color topColor: Theme.groundTop
    property color bottomColor: Theme.groundBottom
    property bool patterned: true

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: root.topColor }
        GradientStop { position: 1; color: root.bottomColor }
    }

    Repeater {
        // Across, down, size, turn.
        model: root.patterned ? [[0.06, 0.12, 250, 24], [0.93, 0.27, 190, 58], [0.30, 0.44, 150, 12],
                                 [0.04, 0.68, 210, 40], [0.66, 0.62, 130, 70], [0.88, 0.86, 240, 18]] : []

        Rectangle {
            required property var modelData
            x: root.width * modelData[0] - width / 2
            y: root.height * modelData[1] - height / 2
            width: modelData[2]
            height: width
            radius: width / 4
            rotation: modelData[3]
            color: "#08ffffff"
        }
    }
}
