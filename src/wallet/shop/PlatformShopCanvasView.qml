import QtQuick
import Zinto.Ui
import Zinto.Wallet

PlatformShopCanvas {
    id: root

    readonly property real whole: width - 2 * Theme.margin
    readonly property real half: (whole - Theme.gap) / 2
    readonly property real third: Math.floor((whole - 2 * Theme.gap) / 3)

    objectName: "ShopPage"
    anchors.fill: parent
    visible: false
    contentRect: list

    component Shelf: Flow {
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap
    }

    ScrollArea {
        id: list
        anchors.fill: parent
        anchors.topMargin: topBacking.y + topBacking.height
        anchors.bottomMargin: Theme.bottomBarHeight - 70
        contentHeight: shelves.height + 130

        Column {
            id: shelves
            width: list.width
            spacing: Theme.gap

            MultiplierItemsContainerView {}

            ShopHeading { term: "Shop/Bundles"; noteTerm: "Shop/BundlesNote" }
            Shelf {
                ShopBundleItemView { width: root.whole; product: "first_time_welcome_pack" }
                ShopBundleItemView { width: root.whole; product: "jackpot_joy_pack" }
                ShopBundleItemView { width: root.whole; product: "coin_rush_pack" }
            }

            ShopHeading { term: "ShopPageZintoText"; noteTerm: "Shop/ZintoNote" }
            Shelf {
                ShopZintoItemView { width: root.third; product: "small_size_zinto" }
                ShopZintoItemView { width: root.third; product: "medium_size_zinto" }
                ShopZintoItemView { width: root.third; product: "large_size_zinto" }
                ShopZintoItemView { width: root.half; product: "xlarge_size_zinto" }
                ShopZintoItemView { width: root.half; product: "xxlarge_size_zinto" }
            }

            ShopHeading { term: "ShopPageSkipAdsText"; noteTerm: "Shop/SkipAdsNote" }
            Shelf {
                ShopSkipAdsItemView { width: root.third; product: "small_size_skipads" }
                ShopSkipAdsItemView { width: root.third; product: "medium_size_skipads" }
                ShopSkipAdsItemView { width: root.third; product: "large_size_skipads" }
            }

            ShopHeading {
                term: "Shop/NoAds"
                noteTerm: "Shop/NoAdsNote"

                NoAdsItemsTimeContainerView { anchors.right: parent.right; y: 12 }
            }
            Shelf {
                ShopNoAdsItemView { width: root.half; product: "small_size_noads" }
                ShopNoAdsItemView { width: root.half; product: "medium_size_noads" }
                ShopNoAdsItemView { width: root.half; product: "large_size_noads" }
                ShopNoAdsItemView { width: root.half; product: "infinite_size_noads" }
            }
        }
    }

    // The top bar's pills stand on this while the rows scroll away beneath it, as the bottom bar's buttons do.
    Rectangle {
        id: topBacking
        x: -3
        y: -60
        width: parent.width + 6
        height: Theme.topBarHeight + 60 - 14
        radius: 56
        color: Theme.well
        border.width: 3
        border.color: Theme.panel
    }
}
