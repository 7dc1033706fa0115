import QtQuick
import QtQuick.Layouts
import Zinto.Ui
import Zinto.Wallet

// What every transfer page shows. Its children stand between the balance and the transfer button.
Item {
    readonly property alias backButton: back
    readonly property alias transferButton: transfer
    default property alias extras: extras.data
    // For what appears late: down here it moves no button from under a finger.
    property alias footer: footer.data

    anchors.fill: parent

    WalletBackButton { id: back }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.topBarHeight + 10
        anchors.bottomMargin: Theme.bottomBarHeight + 50
        spacing: Theme.gap

        PaymentAccountBalanceController {
            id: balance
            Layout.fillWidth: true
            Layout.preferredHeight: 340
            paymentIcon: logo

            Slab {
                anchors.fill: parent

                MethodLogo { id: logo; x: 48; y: 44; width: 180 }
                Label { x: 20; y: 240; width: 236; text: balance.paymentName; size: 42; elide: Text.ElideRight }
                BodyText { x: 290; y: 34; term: "Wallet/Balance"; color: Theme.paper }
                Label {
                    objectName: "Balance"
                    x: 290
                    y: 84
                    width: 670
                    height: 140
                    text: balance.totalSoftDollarBalanceText
                    size: 132
                    horizontalAlignment: Text.AlignLeft
                }
                Well {
                    x: 290
                    y: 230
                    width: coins.width + 56
                    height: 68
                    color: Qt.alpha(Theme.well, 0.55)

                    Label { id: coins; objectName: "Coins"; anchors.centerIn: parent; text: balance.coinAmountText; size: 40; color: Theme.token }
                }
            }
        }
        ColumnLayout { id: extras; Layout.fillHeight: false }
        TransferButtonView { id: transfer; z: 1; Layout.fillWidth: true }
        PaymentHistoryContainerView { Layout.fillWidth: true; Layout.fillHeight: true }
        ColumnLayout { id: footer; Layout.fillHeight: false }
    }
}
