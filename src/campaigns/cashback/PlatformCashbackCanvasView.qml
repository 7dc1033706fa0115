import QtQuick
import Zinto.Campaigns
import Zinto.Ui

PlatformCashbackCanvas {
    objectName: "CashbackPage"
    anchors.fill: parent
    visible: false
    mainPage: main
    categoriesPage: categories
    categoryPage: category
    brandsPage: brands

    MainPageView { id: main }
    CategoriesPage {
        id: categories
        objectName: "CategoriesPage"
        anchors.fill: parent
        visible: false
        placement: "CategoriesPage"
        backButton: categoriesFrame.backButton
        cardParent: categoryGrid

        SubPageFrame {
            id: categoriesFrame
            headerTerm: "campaigns/Categories"

            Grid { id: categoryGrid; columns: 2; spacing: Theme.gap }
        }
    }
    CategoryPage {
        id: category
        objectName: "CategoryPage"
        anchors.fill: parent
        visible: false
        placement: "CategoryPage"
        backButton: categoryFrame.backButton
        shelf: categoryFrame.shelf

        BrandListFrame { id: categoryFrame; page: category }
    }
    BrandsPage {
        id: brands
        objectName: "BrandsPage"
        anchors.fill: parent
        visible: false
        placement: "BrandsPage"
        backButton: brandsFrame.backButton
        shelf: brandsFrame.shelf

        BrandListFrame { id: brandsFrame; page: brands }
    }
}
