import QtQuick
import Zinto.Trade
import Zinto.Ui

TradeManager {
    id: root

    width: 1000
    height: 200
    buyButton: buy
    sellButton: sell
    buyFlash: buy.flash
    sellFlash: sell.flash

    component TradeButton: SlabButton {
        id: button

        readonly property alias flash: flash

        width: 486
        height: 200
        size: 92
        feedBack.playSound: false

        Rectangle { id: highlight; anchors.fill: parent; radius: button.radius; color: "#70ffffff"; opacity: 0 }

        SequentialAnimation {
            id: flash
            NumberAnimation { target: highlight; property: "opacity"; to: 1; duration: 50 }
            PauseAnimation { duration: 250 }
            NumberAnimation { target: highlight; property: "opacity"; to: 0; duration: 50 }
        }
    }

    TradeButton { id: buy; objectName: "Buy"; term: "Trade/Buy"; color: Theme.go }
    TradeButton { id: sell; objectName: "Sell"; x: root.width - width; term: "Trade/Sell"; color: Theme.danger }
}
