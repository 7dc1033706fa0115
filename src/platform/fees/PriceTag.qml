import QtQuick
import Zinto.Ui

// The price of an entry, on the top right corner of its button. Without a fee it says that the entry is free.
Rectangle {
    id: root

    property string fee
    property string currency: "token"

    objectName: "Price"
    anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.top; verticalCenterOffset: -6 }
    width: amount.width + 40
    height: 64
    radius: height / 2
    color: Theme.well
    border.width: 3
    border.color: fee === "" || currency === "money" ? Theme.money : currency === "token" ? Theme.token : Theme.info

    Amount {
        id: amount
        anchors.centerIn: parent
        size: 36
        currency: root.fee === "" ? "" : root.currency
        text: root.fee === "" ? qsTrId("Platform/Free") : root.fee
    }
}
