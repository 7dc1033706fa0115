import QtQuick
import Zinto.Engine
import Zinto.Bingo
import Zinto.Ui

Tile {
    id: root

    objectName: hasFound ? "Daubed" : "Tile"
    x: cell % 5 * 190 + 7
    y: Math.floor(cell / 5) * 190 + 7
    width: 176
    height: 176

    onHasFoundChanged: change.restart()
    onHasExplodeChanged: change.restart()

    // The tile is drawn once into a picture and again only when it changes: software drawing pays for each number and
    // rounded rectangle on every frame. The picture reaches past the tile, on whole pixels, so that a mark that pops
    // in or a number that beats is not cut.
    Item {
        readonly property real reach: 40

        anchors.fill: parent
        anchors.margins: -reach
        layer.enabled: true
        layer.smooth: true
        layer.textureSize: Display.pixels(width * Display.pixelScale, height * Display.pixelScale)

        Slab {
            anchors.fill: parent
            anchors.margins: parent.reach
            radius: Theme.smallRadius
            color: root.isWrong ? Theme.danger : root.hasExplode ? Theme.token : root.isPulsing ? "#a6f5d0" : Theme.paper

            Rectangle {
                objectName: "OneToGo"
                anchors.fill: parent
                visible: root.isOneToGo
                radius: Theme.smallRadius
                color: "#50ffc53d"
                border.width: 10
                border.color: Theme.token

                Shine { radius: Theme.smallRadius; strength: 0.9; restTime: 700 }
            }

            Icon {
                anchors.centerIn: parent
                size: 156
                shape: root.hasExplode ? "qrc:/qt/qml/Zinto/Ui/art/icons/star.svg" : Qt.resolvedUrl("art/daub.svg")
                color: root.hasExplode ? "#f0a818" : Theme.accent
                rotation: root.hasExplode ? 0 : root.selectedNumber * 47
                visible: root.hasFound
                scale: root.hasFound ? 1 : 1.6

                Behavior on scale { NumberAnimation { duration: 220; easing.type: Easing.OutBack } }
            }

            Label {
                anchors.centerIn: parent
                size: 88
                text: root.selectedNumber
                color: root.isWrong || root.hasFound && !root.hasExplode ? "white" : Theme.ink
                opacity: root.hasExplode ? 0.5 : 1

                Behavior on opacity { NumberAnimation { duration: 500 } }

                SequentialAnimation on scale {
                    running: root.isPulsing && root.visible
                    loops: Animation.Infinite
                    alwaysRunToEnd: true
                    NumberAnimation { to: 1.5; duration: 250 }
                    PauseAnimation { duration: 250 }
                    NumberAnimation { to: 1; duration: 250 }
                }
            }
        }
    }

    Rectangle { id: ripple; anchors.fill: parent; radius: width / 2; color: "transparent"; border.width: 14; border.color: Theme.token; opacity: 0 }

    ParallelAnimation {
        id: change
        NumberAnimation { target: ripple; property: "scale"; from: 0.6; to: 1.6; duration: 450; easing.type: Easing.OutCubic }
        NumberAnimation { target: ripple; property: "opacity"; from: 1; to: 0; duration: 450 }
    }
}
