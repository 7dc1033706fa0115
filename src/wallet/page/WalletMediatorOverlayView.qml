import QtQuick
import Zinto.Wallet

WalletMediatorOverlay {
    objectName: "LinkedBank"
    anchors.fill: parent
    visible: false
    mediatorTransferPage: page

    MediatorTransferPage {
        id: page
        anchors.fill: parent
        backButton: sheet.backButton

        TransferSheet { id: sheet }
        PlaidTransferButtonController { transferButton: sheet.transferButton }
    }
}
