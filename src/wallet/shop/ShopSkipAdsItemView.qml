import QtQuick
import Zinto.Ui
import Zinto.Wallet

ShopSkipAdsItem {
    id: root

    objectName: product
    height: 440
    purchaseButton: tile.button

    ShopTile {
        id: tile
        card: root
        color: Qt.darker(Theme.info, 1.4)
        caption.text: root.amount + " " + qsTrId("ShopPageSkipAdsText")

        CoinHeap { currency: "skipads"; product: root.product }
    }
}
