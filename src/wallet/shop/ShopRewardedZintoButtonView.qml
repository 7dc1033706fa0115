import QtQuick
import Zinto.Ads
import Zinto.Wallet

ShopRewardedZintoButton {
    id: root

    implicitWidth: watch.implicitWidth
    implicitHeight: watch.implicitHeight
    zintoAdsButton: watch

    AdButton {
        id: watch
        anchors.fill: parent
        showsSkipAds: root.showsSkipAds
        text: "+" + root.amount
        currency: "token"
        opacity: root.isCapped ? 0.5 : 1

        Behavior on opacity { NumberAnimation { duration: 500 } }
    }
}
