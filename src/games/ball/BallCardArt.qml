import QtQuick
import Zinto.Ui

// The hub card's picture: a ball between two flippers.
Item {
    id: root

    readonly property real unit: Math.min(width / 360, height / 260)

    Item {
        anchors.centerIn: parent

        Picture { x: -150 * root.unit; y: 40 * root.unit; width: 150 * root.unit; height: 29 * root.unit; rotation: 18; source: "art/flipper.svg" }
        Picture { x: 0; y: 40 * root.unit; width: 150 * root.unit; height: 29 * root.unit; rotation: -18; source: "art/flipper.svg"; mirror: true }
        Picture { x: -55 * root.unit; y: -100 * root.unit; width: 110 * root.unit; height: width; source: "art/ball.svg" }
        Picture { x: -140 * root.unit; y: -90 * root.unit; width: 60 * root.unit; height: width; source: "art/bumper.svg" }
        Picture { x: 85 * root.unit; y: -110 * root.unit; width: 54 * root.unit; height: width; source: "art/star.svg" }
    }
}
