import QtQuick
import Zinto.Engine
import Zinto.Ui
import Zinto.Wordsearch

Tile {
    id: root

    readonly property bool isChecked: tileState === Tile.Check
    readonly property bool isFaceDown: pieceState === Tile.Back
    property color paint: tileState === Tile.Correct ? Theme.go : isChecked ? Theme.token : "#fff3d9"

    // Selected cards draw over the others, each over those selected before it. Its picture and its letter are drawn
    // as one, so both take the card's order.
    z: isChecked ? 2 * inputOrder + 2 : 0
    shake: SequentialAnimation {
        NumberAnimation { target: piece; property: "rotation"; to: 12; duration: 50 }
        NumberAnimation { target: piece; property: "rotation"; to: -10; duration: 90 }
        NumberAnimation { target: piece; property: "rotation"; to: 0; duration: 200; easing.type: Easing.OutBack }
        onStopped: piece.rotation = 0
    }

    Behavior on paint { ColorAnimation { duration: root.isChecked ? 500 : 350; easing.type: Easing.OutQuint } }

    // The tile is drawn once into a picture and again only when it changes: software drawing pays for each letter and
    // rounded rectangle on every frame. The picture reaches past the tile, on whole pixels, so that a tile that grows
    // or shakes is not cut.
    Item {
        readonly property real reach: 10

        anchors.fill: parent
        anchors.margins: -reach
        layer.enabled: true
        layer.smooth: true
        layer.textureSize: Display.pixels(width * Display.pixelScale, height * Display.pixelScale)

        Rectangle {
            id: piece
            anchors.fill: parent
            anchors.margins: parent.reach + 5
            radius: 24
            color: Qt.darker(face.color, 1.45)
            scale: root.isChecked ? 1.12 : 1
            transform: Scale { origin.x: piece.width / 2; xScale: Math.abs(Math.cos(root.turn * Math.PI / 180)) }

            Behavior on scale { NumberAnimation { duration: 140; easing.type: Easing.OutBack } }

            Rectangle {
                id: face
                width: piece.width
                height: piece.height - 10
                radius: piece.radius
                color: root.isFaceDown ? "#17756c" : root.paint

                Picture { anchors.centerIn: parent; width: 60; height: 60; visible: root.isFaceDown; opacity: 0.55; source: "art/leaf.svg" }

                Label {
                    objectName: "Letter"
                    anchors.fill: parent
                    visible: !root.isFaceDown
                    size: 80
                    text: root.letter
                    color: root.pieceState === Tile.Found ? Theme.ink : "#4a2a12"
                }
            }
        }
    }
}
