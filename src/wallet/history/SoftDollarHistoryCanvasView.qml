import QtQuick
import QtQuick.Layouts
import Zinto.Ui
import Zinto.Wallet

SoftDollarHistoryCanvas {
    objectName: "MoneyHistory"
    anchors.fill: parent
    visible: false
    listView: list
    closeButton: frame.closeButton
    uiCloseButton: outside
    openWalletButton: wallet

    PopupFrame {
        id: frame
        title: qsTrId("History/Title")
        emoji: "💵"
        accent: Theme.money
        closable: true

        Well {
            implicitWidth: 840
            implicitHeight: 1000
            Layout.fillWidth: true
            Layout.leftMargin: -28
            Layout.rightMargin: -28

            EarningHistoryListView { id: list; anchors.fill: parent; anchors.margins: 14 }
        }
        SlabButton { id: wallet; objectName: "OpenWallet"; Layout.fillWidth: true; term: "History/OpenWallet" }
    }
    Button { id: outside; parent: frame.dimmer; anchors.fill: parent; givesFeedback: false }
    Blocker { parent: frame.card; z: -1 }
}
