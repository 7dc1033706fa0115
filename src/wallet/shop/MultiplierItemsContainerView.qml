import QtQuick
import Zinto.Ui
import Zinto.Wallet

MultiplierItemsContainer {
    id: root

    objectName: "Multipliers"
    width: 1080
    height: cards.y + cards.height + (havePageMechanic ? 64 : 0)
    shopPageSwiper: strip
    leftButton: left
    rightButton: right

    ShopHeading { id: header; visible: root.havePageMechanic; term: "Shop/Multipliers"; noteTerm: "Shop/MultipliersNote" }

    Item {
        id: cards
        y: root.havePageMechanic ? header.height + Theme.gap : 0
        width: parent.width
        // The cards, and the strip's rest below the top.
        height: strip.y + 500

        DragHandler {
            enabled: root.havePageMechanic
            target: null
            yAxis.enabled: false
            onCentroidChanged: if (active) strip.OnDrag(centroid.pressPosition.x - centroid.position.x)
            onActiveChanged: if (!active) strip.OnEndDrag()
        }

        ShopPageSwiper {
            id: strip

            ShopMultiplierItemView { product: "small_multiplier" }
            ShopMultiplierItemView { product: "medium_multiplier" }
            ShopMultiplierItemView { product: "large_multiplier" }
            ShopRewardedZintoItemView {}
        }

        IconButton { id: left; objectName: "Left"; x: 12; y: strip.y + 184; width: 104; visible: root.page > 1; icon: "back"; color: Theme.muted }
        IconButton { id: right; objectName: "Right"; x: 964; y: strip.y + 184; width: 104; visible: root.page < root.pageCount; icon: "forward"; color: Theme.muted }
    }

    Row {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            model: root.pageCount

            Item {
                id: dot

                required property int index
                readonly property bool isCurrent: index + 1 === root.page
                // The last page is the one that pays for an ad.
                readonly property bool showsAd: index + 1 === root.pageCount && !isCurrent

                width: 48
                height: 44
                scale: isCurrent ? 1 : 0.75

                Rectangle { anchors.centerIn: parent; width: 28; height: 28; radius: 14; visible: !dot.showsAd; color: dot.isCurrent ? Theme.token : Theme.quiet }
                Icon { anchors.centerIn: parent; visible: dot.showsAd; name: "video"; size: 52 }
            }
        }
    }
}
