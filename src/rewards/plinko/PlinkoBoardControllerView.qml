pragma ComponentBehavior: Bound
import QtQuick
import Zinto.Rewards
import Zinto.Ui

PlinkoBoardController {
    id: root

    // The backgrounds of the leftmost box, of the rightmost and of those between.
    readonly property color leftLook: Theme.teal
    readonly property color rightLook: Theme.pink
    readonly property var middleLooks: [Theme.accent, Theme.info, "#b04dff"]

    objectName: "Board"
    width: 1000
    height: 1260
    boxHeight: 190
    defaultRewardBoxes: middleLooks.length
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
                color: row.isTinted ? (row.isActive ? Theme.go : Theme.info)
                                    : row.order === 0 ? root.leftLook : row.order === 1 ? root.rightLook : root.middleLooks[row.look] ?? Theme.accent

                CurrencyIcon { anchors.horizontalCenter: parent.horizontalCenter; y: 12; size: 64; visible: box.row.currency !== ""; currency: box.row.currency }
                Rectangle { width: 6; height: parent.height; visible: box.row.order !== 0 && !root.separatorsInFront; color: Theme.paper }
                Label { x: 6; y: 80; width: parent.width - 12; text: box.row.amount; size: 42 }
                Label { y: 136; width: parent.width; visible: root.isScoreTesting; text: box.row.collected > 0 ? "+ " + box.row.collected : "0"; size: 32 }
            }
        }
    }
    Item { id: balls }
    Row {
        anchors.bottom: parent.bottom
        visible: root.separatorsInFront

        Repeater {
            model: root.boxes

            Item {
                id: edge

                required property var row

                width: root.width * row.rate
                height: root.boxHeight

                Rectangle { width: 6; height: parent.height; visible: edge.row.order !== 0; color: Theme.paper }
            }
        }
    }
    SlabButton { objectName: "Drop"; x: 190; y: root.height + 40; width: 620; term: "Plinko/Drop"; args: [root.ballsLeft]; onClicked: root.throwBall() }
}
