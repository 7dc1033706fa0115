import QtQuick
import Zinto.Ui

Button {
    id: root

    required property var row
    readonly property alias infoButton: info

    objectName: "TournamentCard"
    height: 330

    component Line: Label { x: 300; width: 520; horizontalAlignment: Text.AlignLeft }

    Slab {
        anchors.fill: parent
        color: root.row.colour

        Shine { strength: 0.3; playing: root.row.isUnplayedToday }
        Picture { objectName: "Icon"; x: 28; anchors.verticalCenter: parent.verticalCenter; width: 246; height: 246; source: root.row.icon; opacity: root.row.isUnlocked ? 1 : 0.4 }
        Icon { x: 96; anchors.verticalCenter: parent.verticalCenter; visible: !root.row.isUnlocked; name: "lock"; size: 110 }

        Line { y: 28; term: root.row.nameTerm; size: 68 }
        BodyText {
            x: 300
            y: 108
            width: 660
            term: root.row.isUnlocked ? root.row.typeTerm : "Tournaments/Locked"
            size: 34
            color: Theme.paper
            horizontalAlignment: Text.AlignLeft
        }

        Well {
            x: 300
            y: 192
            width: 330
            height: 96

            CurrencyIcon { x: 10; anchors.verticalCenter: parent.verticalCenter; currency: "money"; size: 76 }

            UiElementScaler {
                anchors.fill: parent
                anchors.leftMargin: 86
                anchors.rightMargin: 20
                playing: root.row.isUnlocked

                Label { objectName: "Prize"; anchors.fill: parent; text: root.row.prize; size: 62; color: Theme.money }
            }
        }

        Well {
            x: 650
            y: 192
            width: 320
            height: 96

            Icon { x: 24; anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 50; color: Theme.quiet }
            Label { objectName: "TimeLeft"; anchors.fill: parent; anchors.leftMargin: 80; anchors.rightMargin: 18; text: root.row.timeLeft; size: 46 }
        }

        Button {
            id: info
            objectName: "Info"
            x: parent.width - width
            width: Theme.touch
            height: Theme.touch
            visible: root.row.isUnlocked

            Icon { anchors.centerIn: parent; name: "info" }
        }
    }
}
