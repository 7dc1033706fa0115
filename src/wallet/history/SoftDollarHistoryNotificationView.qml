import QtQuick
import Zinto.Ui
import Zinto.Wallet

// For the corner of the money balance.
SoftDollarHistoryNotification {
    objectName: "Unseen"
    x: parent ? parent.width - 34 : 0
    y: -6
    width: 38
    height: 38
    visible: false

    Ball { width: parent.width; border.width: 3; border.color: "white" }
}
