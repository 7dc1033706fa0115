pragma ComponentBehavior: Bound
import QtQuick
import Zinto.Rewards
import Zinto.Ui

PlinkoBoardController {
    id: root

    objectName: "Board"
    width: 1000
    height: 1260
    boxHeight: 190
    pinsParent: pins
    ballsParent: balls
    pinTemplate: Ball { width: 48; scale: 0.5; color: Theme.paper }
    ballTemplate: Ball { width: 52; color: Theme.token }

    Well { anchors.fill: parent; border.width: 3; border.color: Theme.muted }
    Item { id: pins }
    Row {
        anchors.bottom: parent.bottom

        Repeater {
            model: root.boxes

            Slab {
                id: box

                required property var row

                width: root.width * row.rate
                height: root.boxHeight
                radius: 18
                lip: 0
                color: row.currency === "money" ? Theme.teal : Theme.accent

                CurrencyIcon { anchors.horizontalCenter: parent.horizontalCenter; y: 12; size: 64; currency: box.row.currency }
                Label { x: 6; y: 80; width: parent.width - 12; text: box.row.amount; size: 42 }
                Label { y: 136; width: parent.width; visible: root.isScoreTesting; text: box.row.collected > 0 ? "+ " + box.row.collected : "0"; size: 32 }
            }
        }
    }
    Item { id: balls }
    SlabButton { objectName: "Drop"; x: 190; y: root.height + 40; width: 620; term: "Plinko/Drop"; args: [root.ballsLeft]; onClicked: root.throwBall() }
}
