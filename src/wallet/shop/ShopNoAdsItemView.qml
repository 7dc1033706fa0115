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

        Ball {
            anchors.centerIn: parent
            width: 170
            color: Theme.paper
            border.width: 16
            border.color: Theme.danger

            Icon { anchors.centerIn: parent; name: "video"; size: 96; color: Theme.ink }
            Rectangle { anchors.centerIn: parent; width: 150; height: 14; rotation: -45; antialiasing: true; color: Theme.danger }
        }
    }
}
