import QtQuick
import Zinto.Wallet

PlatformWalletCanvas {
    objectName: "WalletPage"
    anchors.fill: parent
    visible: false
    paymentCardsOverlay: cards

    PaymentCardsOverlayView { id: cards }
}
