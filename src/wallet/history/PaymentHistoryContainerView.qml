import QtQuick
import Zinto.Ui
import Zinto.Wallet

PaymentHistoryContainer {
    id: root
    earningHistoryListView: earnings
    paymentHistoryListView: payouts
    earningsHistoryBtn: earningsTab
    transactionHistoryBtn: payoutsTab

    component Tab: SlabButton {
        property bool isOpen

        y: 16
        z: isOpen ? 1 : 0
        height: Theme.touch
        size: 46
        lip: 8
        color: isOpen ? "white" : Theme.muted
        textColor: isOpen ? "#613b87" : Theme.paper
    }

    Well { anchors.fill: parent }
    Tab { id: earningsTab; objectName: "EarningsTab"; x: 16; width: root.width / 2; term: "History/Earnings"; isOpen: root.showsEarnings }
    Tab { id: payoutsTab; objectName: "PayoutsTab"; x: width - 16; width: root.width / 2; term: "History/Payouts"; isOpen: !root.showsEarnings }
    Item {
        anchors.fill: parent
        anchors.margins: 16
        anchors.topMargin: 156

        EarningHistoryListView { id: earnings; anchors.fill: parent; visible: root.showsEarnings }
        PaymentHistoryList {
            id: payouts
            objectName: "Payouts"
            anchors.fill: parent
            visible: !root.showsEarnings

            PullUpList { history: payouts; model: payouts.rows; emptyTerm: "History/NoPayouts"; delegate: PaymentHistoryElement {} }
        }
    }
}
