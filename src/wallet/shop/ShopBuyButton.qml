import QtQuick
import Zinto.Ui
import Zinto.Wallet

// The foot of a card: its price to tap, or a tick once it is owned.
Item {
    id: root

    required property BaseShopItem card
    readonly property alias button: button

    height: 112
    visible: !card.isOffer

    SlabButton {
        id: button
        objectName: "Buy"
        anchors.fill: parent
        visible: !root.card.isOwned
        interactable: root.card.canBuy
        text: root.card.price
        icon: root.card.price === "" ? "clock" : ""
        size: 44
        lip: 10
    }

    Well {
        objectName: "Tick"
        anchors.fill: parent
        visible: root.card.isOwned

        Row {
            anchors.centerIn: parent
            spacing: 12

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "check"; color: Theme.go }
            Label { anchors.verticalCenter: parent.verticalCenter; term: "Shop/Active"; size: 42; color: Theme.go }
        }
    }
}
