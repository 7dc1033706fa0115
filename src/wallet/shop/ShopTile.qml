import QtQuick
import Zinto.Ui
import Zinto.Wallet

// The look of a pack of one thing: its children are the picture, over a caption and the price.
Slab {
    id: root

    required property BaseShopItem card
    property alias caption: caption
    readonly property alias button: buy.button
    default property alias picture: picture.data

    anchors.fill: parent
    opacity: card.canBuy || card.isOwned ? 1 : 0.7

    content: [
        Item {
            id: picture
            x: root.width / 2
            y: (caption.y + 10) / 2
            scale: root.card.isOffer ? 1.7 : 1

            Glow { anchors.centerIn: parent; size: root.card.isOffer ? 240 : 270; color: "white"; opacity: 0.55 }
        },
        Label {
            id: caption
            objectName: "Amount"
            x: 16
            y: root.height - (root.card.isOffer ? 140 : 216)
            width: root.width - 32
            height: root.card.isOffer ? 100 : 64
            size: root.card.isOffer ? 76 : 44
        },
        ShopBuyButton { id: buy; card: root.card; x: 18; y: root.height - height - 30; width: root.width - 36 }
    ]
}
