import QtQuick
import Zinto.Campaigns
import Zinto.Ui

BrandShelf {
    width: 984
    height: grid.height
    cardParent: grid

    Grid { id: grid; columns: 2; spacing: Theme.gap }
}
