import QtQuick
import Zinto.Hub
import Zinto.Ui

PlatformBottomCanvas {
    objectName: "BottomBar"
    y: parent.height - height
    width: 1080
    height: Theme.bottomBarHeight
    visible: false

    Rectangle {
        x: -3
        y: 14
        width: parent.width + 6
        height: parent.height + 60
        radius: 56
        color: Theme.well
        border.width: 3
        border.color: Theme.panel

        Blocker {}
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        BottomPageButtonView { page: "Shop" }
        BottomPageButtonView { page: "Tournament" }
        BottomPageButtonView { page: "Games" }
        BottomPageButtonView { page: "Wallet" }
        BottomPageButtonView { page: "Cashback" }
    }
}
