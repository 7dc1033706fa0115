import QtQuick
import Zinto.Hub
import Zinto.Ui

GameCard {
    id: root
    required property int place
    required property int cardCount
    // Of an odd number, the first takes a whole row; a game that is alone takes the stage.
    readonly property bool isWide: place === 0 && cardCount % 2 === 1
    readonly property bool isAlone: cardCount === 1
    objectName: "Card_" + gameName
    width: isWide ? 1000 : 486
    height: isAlone ? 900 : 346
    gameIconObjectRect: icon

    Slab {
        anchors.fill: parent
        color: root.color

        Rays { anchors.centerIn: icon; size: 780; visible: root.isAlone; color: "white"; opacity: 0.5 }
        Glow { anchors.centerIn: icon; size: root.isAlone ? 800 : 300; color: "white"; opacity: 0.45 }
        Shine { playing: root.awaitsDailyPlay; strength: 0.22; restTime: 2600 + 370 * root.place }

        GameCardIcon {
            id: icon
            x: (root.isWide && !root.isAlone ? 730 : root.isAlone ? 500 : 262) - width / 2
            y: (root.isAlone ? 400 : root.isWide ? 168 : 132) - height / 2
            scale: root.isAlone ? 2.2 : root.isWide ? 1.2 : 0.92
            art: root.art
            floatTime: 1500 + 130 * root.place
        }

        Label {
            id: name
            x: root.isWide ? 56 : 34
            y: root.isAlone ? 720 : root.isWide ? 104 : 244
            width: root.isAlone ? 700 : root.isWide ? 430 : 340
            height: size * 1.25
            term: root.nameTerm
            size: root.isWide ? 104 : 56
            style: Text.Raised
            styleColor: Qt.darker(root.color, 1.7)
            horizontalAlignment: Text.AlignLeft
        }

        Ball {
            x: root.isWide && !root.isAlone ? 56 : parent.width - width - (root.isAlone ? 56 : 26)
            y: root.isWide && !root.isAlone ? 236 : name.y + (name.height - height) / 2
            width: root.isAlone ? 140 : 68
            color: Theme.paper

            Icon { anchors.centerIn: parent; name: "play"; size: parent.width * 0.52; color: Qt.darker(root.color, 1.3) }
        }

        Burst {
            objectName: "DailyPlay"
            anchors.centerIn: icon
            width: icon.width * icon.scale
            height: icon.height * icon.scale
            visible: root.awaitsDailyPlay
            rate: 2.5
            count: 2
            size: 44
            speed: 40
            gravity: -30
            life: 1300
        }

        Badge { objectName: "New"; x: 22; y: 22; visible: root.isNew; term: "Games/New" }
    }
}
