import QtQuick
import Zinto.Hub
import Zinto.Ui

PlatformBackgroundCanvas {
    id: root
    anchors.fill: parent

    Backdrop { topColor: root.hasShopColor ? Qt.darker(Theme.pink, 2) : Theme.groundTop }
}
