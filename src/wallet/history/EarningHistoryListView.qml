import QtQuick
import Zinto.Wallet

EarningHistoryList {
    id: root
    objectName: "Earnings"

    PullUpList { history: root; model: root.rows; emptyTerm: "History/NoEarnings"; delegate: EarningHistoryElement {} }
}
