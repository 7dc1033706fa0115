import QtQuick
import Zinto.Ui

// One thing that a game has paid.
Well {
    property alias term: caption.term
    property alias currency: amount.currency
    property alias text: amount.text
    readonly property alias amount: amount
    width: 436
    height: 170

    Caption { id: caption; anchors.horizontalCenter: parent.horizontalCenter; y: 16; size: 28 }
    Amount { id: amount; objectName: "Amount"; anchors.horizontalCenter: parent.horizontalCenter; y: 64; size: 68 }
}
