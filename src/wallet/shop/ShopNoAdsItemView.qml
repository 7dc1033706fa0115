import QtQuick
import Zinto.Ui
import Zinto.Wallet

ShopNoAdsItem {
    id: root

    objectName: product
    height: 440
    purchaseButton: tile.button

    ShopTile {
        id: tile
        card: root
        color: root.product === "infinite_size_noads" ? Theme.orange : Qt.darker(Theme.teal, 1.25)
        caption.term: "Shop/Name/" + root.product

        NoAdsEmblem { anchors.centerIn: parent }
    }
}
