import QtQuick
import QtQuick.Layouts
import Zinto.Ui
import Zinto.Wallet

WalletBinanceOverlay {
    objectName: "Exchange"
    anchors.fill: parent
    visible: false
    binanceLinkPage: link
    binanceTransferPage: page

    BinanceTransferPage {
        id: page
        anchors.fill: parent
        backButton: sheet.backButton
        transferWarningOverlayRect: warning
        transferWarningGoBinanceButton: go

        TransferSheet {
            id: sheet
            footer: BinanceTradeDirector {
                id: director
                Layout.fillWidth: true
                Layout.preferredHeight: isLocked ? 0 : Theme.touch
                directorButton: trade

                SlabButton {
                    id: trade
                    objectName: "FirstTrade"
                    anchors.fill: parent
                    visible: !director.isLocked
                    term: "Exchange/FirstTrade"
                    icon: "gift"
                    size: 44
                    color: Theme.orange
                }
            }
        }
        BinanceTransferButtonController { transferButton: sheet.transferButton }
        Slab {
            id: warning
            objectName: "Refusal"
            x: Theme.margin
            y: parent.height - Theme.bottomBarHeight - height - 50
            width: parent.width - 2 * x
            height: 520
            visible: page.showsWarning
            color: Qt.darker(Theme.danger, 1.25)

            Blocker {}
            Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 36; name: "warning"; size: 90 }
            BodyText { x: 50; y: 136; width: parent.width - 100; height: 180; term: "Exchange/Refused" }
            SlabButton { id: go; objectName: "Go"; x: 120; y: 334; width: parent.width - 240; height: 140; term: "Exchange/Go"; color: Theme.orange }
        }
    }
    BinanceLinkPageView { id: link }
}
