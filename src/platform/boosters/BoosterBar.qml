import QtQuick
import Zinto.Platform
import Zinto.Ui

// The token balance, and its children in a row beside that. Nothing holds a button's y, so a game may move it.
Item {
    id: root

    required property BaseBoosterManager manager
    readonly property alias balance: balance
    readonly property alias row: row
    default property alias buttons: row.data

    objectName: "BoosterBar"
    implicitWidth: 1080
    implicitHeight: 250

    BalancePill {
        id: balance
        objectName: "Balance"
        x: Theme.margin
        y: row.y + 42
        width: 270
        text: root.manager ? root.manager.zintoAmountText : ""
    }

    Row { id: row; x: root.width - width - Theme.margin - 10; y: 36; spacing: 40 }
}
