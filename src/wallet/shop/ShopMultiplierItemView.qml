import QtQuick
import Zinto.Ui
import Zinto.Wallet

ShopMultiplierItem {
    id: root

    objectName: product
    width: 920
    height: 500
    purchaseButton: buy.button
    multiplierItemsTimeContainer: time

    Slab {
        anchors.fill: parent
        opacity: root.canBuy || root.isOwned ? 1 : 0.7
        color: root.product === "small_multiplier" ? Qt.darker(Theme.info, 1.4)
             : root.product === "medium_multiplier" ? Theme.accent : Qt.darker(Theme.pink, 1.15)

        Item {
            id: picture
            width: root.isOffer ? 340 : 400
            height: parent.height

            Rays { anchors.centerIn: parent; size: parent.width }
            Slab { anchors.centerIn: parent; width: 210; height: 280; radius: 28; rotation: 10; color: Theme.orange }

            Slab {
                anchors.centerIn: parent
                width: 220
                height: 290
                radius: 28
                rotation: -8
                color: Theme.token

                Label { y: 50; width: parent.width; term: "Shop/UpTo"; size: 36; color: Theme.ink }
                Label { objectName: "Amount"; x: 12; y: 96; width: parent.width - 24; text: root.maxAmount + "X"; size: 112; color: Theme.ink }
                Shine { radius: 28 }
            }
        }

        Column {
            x: picture.width
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - (root.isOffer ? 28 : 64)
            spacing: 20

            Label { width: parent.width; term: "Sheet/Product/" + root.product; size: 54 }

            Well {
                width: parent.width
                height: 190
                color: Qt.alpha(Theme.well, 0.55)

                Label {
                    objectName: "Scratches"
                    x: 20
                    y: 26
                    width: parent.width - 40
                    term: root.isOwned ? "ShopPageMultiplierScratchBoughtAmountText" : "ShopPageMultiplierScratchAmountText"
                    args: [root.scratchAmount]
                    size: 44
                }

                MultiplierItemsTimeContainer {
                    id: time
                    x: 20
                    y: 100
                    width: parent.width - 40
                    height: 60
                    timeInfoKey: "Shop/MultiplierHours"

                    Label {
                        objectName: "Time"
                        anchors.fill: parent
                        term: time.leftTimeTerm
                        args: [time.leftTimeValue]
                        size: 44
                        color: Theme.token
                    }
                }
            }

            ShopBuyButton { id: buy; card: root; width: parent.width }
        }
    }
}
