import QtQuick
import Zinto.Campaigns
import Zinto.Ui

CategoryCard {
    id: root

    readonly property real zoom: isOnMainPage ? 1 : 1.2

    objectName: "Category_" + nameTerm.split("_").pop()
    width: isOnMainPage ? 210 : 480
    height: isOnMainPage ? 250 : 330

    Panel { anchors.fill: parent; visible: !root.isOnMainPage }
    Picture { id: picture; x: (root.width - width) / 2; y: root.isOnMainPage ? 0 : 32; width: 166 * root.zoom; height: width; source: root.icon }
    Label {
        x: 4
        anchors.top: picture.bottom
        width: root.width - 8
        height: 78
        term: root.nameTerm
        size: root.isOnMainPage ? 31 : 44
        color: root.isOnMainPage ? Theme.quiet : "white"
        wrapMode: Text.Wrap
    }
}
