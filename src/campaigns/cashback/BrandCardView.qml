import QtQuick
import Zinto.Campaigns
import Zinto.Engine
import Zinto.Ui

BrandCard {
    id: root

    readonly property real zoom: isOnMainPage ? 1 : 1.5

    objectName: "Brand_" + brandName
    width: 320 * zoom
    height: 340 * zoom
    picture: logo
    likeButton: like

    Panel { anchors.fill: parent; color: Theme.paper; radius: 36 * root.zoom; lip: 10 }
    Ball { anchors.fill: logo; visible: !logo.hasImage; color: Theme.accent; text: root.brandName.slice(0, 1) }
    Bitmap { id: logo; x: (root.width - width) / 2; y: 22 * root.zoom; width: 148 * root.zoom; height: width; radius: width / 4 }
    Column {
        x: 18
        y: 178 * root.zoom
        width: root.width - 36

        Label { width: parent.width; height: 50 * root.zoom; text: root.brandName; size: 40 * root.zoom; color: Theme.ink }
        Label {
            objectName: "Amount"
            width: parent.width
            height: 48 * root.zoom
            term: root.amount === "" ? "" : "campaigns/BrandCard_UpToText"
            args: [root.amount]
            size: 36 * root.zoom
            color: Qt.darker(Theme.money, 1.45)
        }
        BodyText { width: parent.width; term: root.rewardTerm; size: 24 * root.zoom; color: Theme.muted }
    }
    Button {
        id: like
        objectName: "Like"
        anchors.right: parent.right
        width: Theme.touch
        height: Theme.touch
        visible: !root.isOnMainPage

        Icon {
            anchors.centerIn: parent
            name: root.isBrandLiked ? "heart-filled" : "heart"
            color: root.isBrandLiked ? Theme.danger : Theme.muted
            scale: root.isBrandLiked ? 1.15 : 1

            Behavior on scale { NumberAnimation { duration: 260; easing.type: Easing.OutBack; easing.overshoot: 8 } }
        }
    }
}
