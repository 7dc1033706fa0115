import QtQuick
import Zinto.Campaigns
import Zinto.Ui

MainPage {
    id: root
    objectName: "MainPage"
    anchors.fill: parent
    visible: false
    placement: "MainPage"
    searchContainer: search
    specialBrands: specialShelf
    brands: brandShelf
    likedBrands: likedShelf
    categoriesParentRect: categoryRow.row
    allCategoriesButton: categoriesHeading.viewAllButton
    allBrandsButton: brandsHeading.viewAllButton
    allLikedBrandsButton: likedHeading.viewAllButton

    Slab {
        y: -80
        width: root.width
        height: root.topBgPos + 80
        radius: 72
        color: Theme.muted
        opacity: 0.55

        Behavior on height { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
    }
    ScrollArea {
        anchors.fill: parent
        anchors.topMargin: 350
        anchors.bottomMargin: Theme.bottomBarHeight - 70
        visible: !root.isSearchingActive
        interactive: root.scrolls
        contentHeight: rows.height + 130

        Column {
            id: rows
            y: 20
            width: root.width

            CardRow { id: specialRow; interactive: root.scrolls }
            Item { width: 1; height: 24 }
            RowHeading { id: categoriesHeading; objectName: "Categories"; term: "campaigns/Categories" }
            CardRow { id: categoryRow }
            RowHeading { id: brandsHeading; objectName: "Brands"; term: "campaigns/brandsHeader" }
            CardRow { id: brandRow }
            Item { width: 1; height: 16 }
            RowHeading { id: likedHeading; objectName: "Liked"; term: "campaigns/likedBrandsHeader" }
            CardRow { id: likedRow; objectName: "LikedRow" }
            BodyText { x: Theme.margin; width: root.width - 2 * x; visible: likedShelf.count === 0; term: "campaigns/NoLikedBrands"; horizontalAlignment: Text.AlignLeft; size: 36; color: Theme.quiet }
        }
    }
    BrandShelf { id: specialShelf; cardParent: specialRow.row; cardTemplate: "Campaigns/SpecialBrandCardView" }
    BrandShelf { id: brandShelf; cardParent: brandRow.row; isMainPage: true }
    BrandShelf { id: likedShelf; cardParent: likedRow.row; isMainPage: true }

    SearchBrandsContainer {
        id: search
        anchors.fill: parent
        searchBrandInputField: field
        inputFieldResetButton: reset
        results: found

        TextField { id: field; objectName: "Search"; x: Theme.margin; y: Theme.topBarHeight + 10; width: root.width - 2 * x; icon: "search"; placeholderTerm: "campaigns/Search"; maximumLength: 28 }
        Button {
            id: reset
            objectName: "Reset"
            anchors.right: field.right
            y: field.y
            width: Theme.touch
            height: Theme.touch
            visible: search.showsResetButton

            Icon { anchors.centerIn: parent; name: "close"; size: 44; color: Theme.quiet }
        }
        Label { y: 380; width: root.width; visible: root.isSearchingActive; term: search.showsResults || search.showsNoSuchBrand ? "campaigns/SearchResults" : "campaigns/KeepTyping"; size: 56 }
        Column {
            objectName: "NoSuchBrand"
            y: 720
            visible: search.showsNoSuchBrand
            spacing: Theme.gap

            Emoji { width: root.width; text: "🔍"; size: 180 }
            BodyText { width: root.width; term: "campaigns/NoSuchBrand"; color: Theme.quiet }
        }
        ScrollArea {
            objectName: "Results"
            anchors.fill: parent
            anchors.topMargin: 540
            anchors.bottomMargin: Theme.bottomBarHeight - 70
            visible: search.showsResults
            contentHeight: found.height + 130

            BrandGrid { id: found; x: 48; y: 16 }
        }
    }
}
