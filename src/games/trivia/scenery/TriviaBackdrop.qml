import QtQuick
import Zinto.Trivia
import Zinto.Ui

Backdrop {
    id: root

    topColor: "#6a1b8f"
    bottomColor: "#1c0b45"
    patterned: false

    Repeater {
        // Across, down, size.
        model: [[0.05, 0.16, 190], [0.2, 0.235, 90], [0.95, 0.14, 130], [0.98, 0.33, 240], [0.02, 0.47, 130], [0.1, 0.7, 260],
                [0.88, 0.62, 110], [0.93, 0.8, 210], [0.36, 0.88, 120], [0.66, 0.96, 170], [0.6, 0.12, 70]]

        FadeInOut {
            id: twinkle
            required property var modelData
            x: root.width * modelData[0]
            y: root.height * modelData[1]
            maxImageAlpha: 0.22

            Hexagon { anchors.centerIn: parent; size: twinkle.modelData[2]; color: Theme.pink }
        }
    }
}
