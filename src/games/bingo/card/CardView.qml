import QtQuick
import Zinto.Bingo
import Zinto.Ui

Item {
    id: root

    property alias game: tiles.game
    property alias scoreTarget: tiles.scoreTarget
    property alias hitVfx: tiles.hitVfx
    readonly property alias tiles: tiles
    // Runs over the title's letters at a claim.
    property real wave: -1

    function celebrate() { cheer.restart() }

    width: 1000
    height: 1130

    NumberAnimation { id: cheer; target: root; property: "wave"; from: -1; to: 5; duration: 800 }
    Slab { anchors.fill: parent; color: tiles.chooserBoosterActive ? Theme.teal : "#23308f"; lip: 16 }

    Repeater {
        model: [Theme.danger, Theme.orange, Theme.go, Theme.info, Theme.pink]

        Slab {
            id: letter

            required property int index
            required property color modelData

            x: 32 + index * 190
            y: 24 - 50 * Math.max(0, 1 - Math.abs(root.wave - index))
            width: 176
            height: 116
            radius: Theme.smallRadius
            color: modelData

            Label { anchors.centerIn: parent; size: 88; text: "BINGO"[letter.index] }
        }
    }

    TileManager {
        id: tiles
        x: 25
        y: 146
        width: 950
        height: 950

        Slab {
            anchors.centerIn: parent
            width: 176
            height: 176
            radius: Theme.smallRadius
            color: Theme.token

            Icon { anchors.centerIn: parent; name: "star"; size: 124 }
        }
    }
}
