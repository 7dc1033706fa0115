import QtQuick
import Zinto.Hub
import Zinto.Ui

FreeGameEndSoftDollarContainer {
    id: root
    readonly property color packColor: multiplierProduct === "large_multiplier" ? Theme.pink
                                     : multiplierProduct === "medium_multiplier" ? Theme.orange : Theme.info
    objectName: "GameMoney"
    width: well.width
    height: well.height
    softDollarTextRect: well.amount
    effectMultiplierText: flying

    EarningWell { id: well; term: "GameEnd/Money"; currency: "money"; text: root.softDollarText }

    Item {
        objectName: "Multiplier"
        x: root.width - 108
        y: -30
        width: 124
        height: 84
        visible: root.showsMultiplier

        Slab { anchors.fill: parent; rotation: -10; radius: 18; lip: 6; color: Theme.paper }

        Slab {
            anchors.fill: parent
            rotation: 6
            radius: 18
            lip: 6
            color: root.packColor

            Label { anchors.fill: parent; anchors.margins: 6; text: root.multiplierQuantity + "X"; size: 54 }
        }

        Label { id: flying; width: 112; height: 66; visible: !root.isFreeGameEnd; text: root.multiplierQuantity + "X"; size: 54 }
    }
}
