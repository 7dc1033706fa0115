import QtQuick
import Zinto.Platform
import Zinto.Ui

GameLoadingCanvas {
    id: root

    readonly property color ground: selectedGame ? selectedGame.gameLoadingBgColor : Theme.groundTop

    objectName: "GameLoading"
    anchors.fill: parent
    visible: false

    Backdrop { topColor: root.ground; bottomColor: Qt.darker(root.ground, 2.4) }
    Blocker {}

    Item {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -140
        visible: root.selectedGame !== null

        Rays { anchors.centerIn: parent; size: 1200; color: "white"; opacity: 0.22 }
        Picture { anchors.centerIn: parent; width: 720; height: 660; source: root.selectedGame ? root.selectedGame.gameLoadingMainSprite : "" }
        Label { x: -width / 2; y: -560; width: 1000; size: 132; term: root.selectedGame ? root.selectedGame.gameNameLocalizationKey : "" }
    }

    Well {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.selectedGame ? -root.selectedGame.bannerTextAnchorY : 0
        width: 920
        height: hint.height + 96
        visible: hint.term !== ""
        color: Qt.alpha(Theme.well, 0.6)

        Badge { anchors.horizontalCenter: parent.horizontalCenter; y: -height / 2; term: "GameLoading/Tip"; size: 34; color: Theme.token; textColor: Theme.ink }

        BodyText {
            id: hint
            objectName: "Hint"
            x: 48
            y: 56
            width: parent.width - 96
            size: 44
            term: root.selectedGame ? root.selectedGame.gameLoadingInfoTextKey : ""
        }
    }

    Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: root.height - 240; width: 96; height: 96; color: "white" }
}
