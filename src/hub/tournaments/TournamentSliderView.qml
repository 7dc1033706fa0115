import QtQuick
import Zinto.Hub
import Zinto.Ui

TournamentSlider {
    id: root

    // The slots beyond the fifth are out of sight, behind the two ends.
    readonly property var slotX: [-372, -222, 0, 222, 372, 420]
    readonly property var slotScale: [0.48, 0.7, 1, 0.7, 0.48]

    objectName: "Carousel"
    width: 1080
    height: 300
    leftButton: left
    rightButton: right

    Repeater {
        model: root.buttons

        Item {
            id: button
            required property var row
            readonly property bool isSelected: row.slot === 2

            x: root.width / 2 + (root.slotX[row.slot] ?? -420)
            y: root.height / 2
            z: scale
            scale: root.slotScale[row.slot] ?? 0
            Behavior on x { enabled: root.isSliding; NumberAnimation { duration: root.slideAnimTime * 1000; easing.type: Easing.OutQuad } }
            Behavior on scale { enabled: root.isSliding; NumberAnimation { duration: root.slideAnimTime * 1000; easing.type: Easing.OutQuad } }

            Glow {
                anchors.centerIn: parent
                size: 520
                color: "white"
                opacity: button.isSelected ? 0.8 : 0
                Behavior on opacity { NumberAnimation { duration: 500 } }
            }

            Slab {
                anchors.centerIn: parent
                width: 260
                height: 260
                radius: 60
                color: button.row.game ? button.row.game.gameColor : Theme.panel

                Picture { anchors.centerIn: parent; width: 220; height: 200; source: button.row.game ? button.row.game.iconSprite : "" }
            }
        }
    }

    component Arrow: Button {
        property alias icon: arrow.name
        anchors.verticalCenter: parent.verticalCenter
        z: 2
        width: Theme.touch
        height: 200

        Icon { id: arrow; anchors.centerIn: parent; size: 64 }
    }

    Arrow { id: left; objectName: "Left"; icon: "back" }
    Arrow { id: right; objectName: "Right"; x: root.width - width; icon: "forward" }
}
