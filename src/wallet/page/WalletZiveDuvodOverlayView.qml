import QtQuick
import QtQuick.Layouts
import Zinto.Ui
import Zinto.Wallet

WalletZiveDuvodOverlay {
    objectName: "Bank"
    anchors.fill: parent
    visible: false
    ziveDuvodAccountPage: account
    ziveDuvodTransferPage: page

    ZiveDuvodTransferPage {
        id: page
        anchors.fill: parent
        backButton: sheet.backButton
        ibanChangeButton: change

        TransferSheet {
            id: sheet

            Well {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.touch

                Label {
                    objectName: "IbanText"
                    x: 36
                    width: change.x - 56
                    height: parent.height
                    text: page.isAccountSaved ? page.ibanText : qsTrId("Bank/NoAccount")
                    size: 40
                    color: page.isAccountSaved ? "white" : Theme.quiet
                    horizontalAlignment: Text.AlignLeft
                }
                IconButton { id: change; objectName: "Change"; anchors.right: parent.right; icon: "edit" }
            }
        }
        ZiveDuvodTransferButtonController { transferButton: sheet.transferButton }
    }
    ZiveDuvodAccountPageView { id: account }
}
