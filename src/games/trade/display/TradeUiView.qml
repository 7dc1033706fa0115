import QtQuick
import Zinto.Trade
import Zinto.Ui

TradeUi {
    id: root

    width: 1000
    height: dollarBalance.height
    dollars: dollarBalance
    coins: coinBalance

    BalanceDisplayView { id: dollarBalance; objectName: "Dollars"; width: 510; amountWidth: 170; term: "Trade/Dollars"; picture: "art/dollar.svg"; changeFormat: "0.0" }
    BalanceDisplayView { id: coinBalance; objectName: "Coins"; x: 530; width: 470; term: "Trade/Coins"; picture: "art/coin.svg"; changeFormat: "0.0000" }

    Label {
        objectName: "Position"
        x: 128 + (root.deltaDollarUpdatable ? 185 : 0)
        y: 64
        width: 180
        height: 84
        text: root.deltaDollarAmount
        size: 56
        horizontalAlignment: Text.AlignLeft
        color: root.deltaSign > 0 ? "#5dffa8" : root.deltaSign < 0 ? "#ff8095" : "white"
        opacity: root.deltaDollarUpdatable ? 0.75 : 0
        Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
        Behavior on opacity { NumberAnimation { duration: 200 } }
        Behavior on color { ColorAnimation { duration: 500 } }
    }
}
