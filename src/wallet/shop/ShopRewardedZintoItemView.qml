import QtQuick
import Zinto.Ads
import Zinto.Ui
import Zinto.Wallet

ShopRewardedZintoItem {
    id: root

    objectName: "FreeZinto"
    width: 920
    height: 500
    zintoAdsButton: watch

    Slab {
        anchors.fill: parent
        color: Qt.darker(Theme.teal, 1.25)

        Rays { x: 20; anchors.verticalCenter: parent.verticalCenter; size: 400 }
        CoinHeap { x: 220; y: parent.height / 2; rows: 2; scale: 1.4 }

        Column {
            x: 420
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 44
            spacing: 28

            Label { width: parent.width; term: "Shop/FreeZinto"; size: 54 }
            Amount { anchors.horizontalCenter: parent.horizontalCenter; text: "+" + root.amount; size: 110 }
            AdButton { id: watch; objectName: "Watch"; width: parent.width; height: 124; showsSkipAds: root.showsSkipAds }
        }
    }
}
