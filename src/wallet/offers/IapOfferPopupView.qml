import QtQuick
import QtQuick.Layouts
import Zinto.Overlays
import Zinto.Ui
import Zinto.Wallet

IapOfferPopup {
    id: root

    objectName: "IapOffer"
    anchors.fill: parent
    shopItemContainer: place
    buyButton: buy
    fadeButton: frame.fadeButton
    closeButton: frame.closeButton
    opening: frame.opening

    PopupCard {
        id: frame
        title: qsTrId("Shop/Offer")
        emoji: "🛍️"
        accent: Theme.token
        closable: true

        Item { id: place; width: 808; height: 520 }

        SlabButton {
            id: buy
            objectName: "BuyOffer"
            Layout.fillWidth: true
            interactable: root.shopItem?.canBuy ?? false
            text: root.shopItem?.isOwned ? qsTrId("Shop/Active") : root.shopItem?.price ?? ""
            icon: text === "" ? "clock" : ""

            Shine { strength: 0.3; playing: buy.interactable }
        }
    }
}
