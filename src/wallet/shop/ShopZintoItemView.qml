import QtQuick
import Zinto.Ui
import Zinto.Wallet

ShopZintoItem {
    id: root

    objectName: product
    height: 440
    purchaseButton: tile.button
    amountText: tile.caption

    ShopTile {
        id: tile
        card: root
        color: Theme.accent
        caption.text: root.amount + " " + qsTrId("ShopPageZintoText")

        CoinHeap { product: root.product }
    }
}
