import QtQuick
import Zinto.Ui

// The price of a reward, as a coin: an ad to watch, or a skip-ads credit.
Item {
    id: root

    property bool showsSkipAds
    property real size: 88

    implicitWidth: size
    implicitHeight: size

    Ball {
        objectName: "AdsOverlay"
        anchors.centerIn: parent
        width: root.size * 0.94
        visible: !root.showsSkipAds
        color: Theme.paper

        Icon { anchors.centerIn: parent; name: "video"; size: root.size * 0.58; color: Theme.ink }
    }

    CurrencyIcon { objectName: "SkipAdsOverlay"; visible: root.showsSkipAds; currency: "skipads"; size: root.size }
}
