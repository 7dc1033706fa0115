import QtQuick
import Zinto.Ui
import Zinto.Wallet

NoAdsItemsTimeContainer {
    id: root

    readonly property bool isRunning: isInfinite || leftTime !== ""

    objectName: "NoAdsTime"
    width: 300
    height: 76
    opacity: canvasAlpha

    Well { anchors.fill: parent }

    Row {
        anchors.centerIn: parent
        spacing: 12

        Icon { anchors.verticalCenter: parent.verticalCenter; visible: root.isRunning; name: "check"; size: 48; color: Theme.go }
        Label { anchors.verticalCenter: parent.verticalCenter; text: root.isInfinite ? "∞" : root.leftTime || qsTrId("Shop/Off"); size: root.isInfinite ? 60 : 40 }
    }
}
