import QtQuick
import Zinto.Ui
import Zinto.Wallet

ShopBundleItem {
    id: root

    readonly property var look: ({
        first_time_welcome_pack: { emoji: "🎁", color: Qt.darker(Theme.pink, 1.15) },
        jackpot_joy_pack: { emoji: "🎰", color: Theme.orange },
        coin_rush_pack: { emoji: "💰", color: Qt.darker(Theme.teal, 1.25) }
    })[product]

    objectName: product
    height: 500
    purchaseButton: buy.button

    component Line: Row {
        property alias currency: icon.currency
        property alias text: label.text

        spacing: 16

        CurrencyIcon { id: icon; size: 60 }
        Label { id: label; width: parent.parent.width - 76; height: 60; size: 44; horizontalAlignment: Text.AlignLeft }
    }

    Slab {
        anchors.fill: parent
        color: root.look.color

        Shine { strength: 0.18; restTime: 3200 }

        Item {
            id: picture
            y: root.isOffer ? 70 : 0
            width: root.isOffer ? 320 : 400
            height: parent.height - y

            Rays { anchors.centerIn: parent; size: parent.width; color: "white"; opacity: 0.6 }
            Emoji { anchors.centerIn: parent; text: root.look.emoji; size: 190 }

            Well {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 140
                width: 190
                height: 80

                Amount { anchors.centerIn: parent; currency: "ticket"; text: "x" + root.jackpotTicketAmount; size: 44 }
            }
        }

        Label {
            x: root.isOffer ? 28 : contents.x
            y: root.isOffer ? 36 : 20
            width: parent.width - x - 28
            term: "Sheet/Product/" + root.product
            size: root.isOffer ? 68 : 54
        }

        Well {
            id: contents
            x: picture.width
            y: root.isOffer ? 170 : 100
            width: parent.width - x - 28
            height: root.isOffer ? 270 : 240
            color: Qt.alpha(Theme.well, 0.55)

            Column {
                anchors.centerIn: parent
                width: parent.width - 56
                spacing: 12

                Line { currency: "token"; text: root.zintoAmount + " " + qsTrId("ShopPageZintoText") }
                Line { currency: "skipads"; text: root.skipAdsAmount + " " + qsTrId("ShopPageSkipAdsText") }
                Line { currency: "ticket"; text: root.jackpotTicketAmount + " " + qsTrId("ShopPageJackpotTicketText") }
            }
        }

        ShopBuyButton { id: buy; card: root; x: contents.x; y: 356; width: contents.width }
    }
}
