import QtQuick
import Zinto.Campaigns
import Zinto.Engine
import Zinto.Ui

SpecialBrandCard {
    id: root
    objectName: "Special_" + brandName
    width: 470
    height: 280
    picture: title

    Slab { anchors.fill: parent; radius: 36 }
    Label { x: 20; y: 70; width: 430; visible: !title.hasImage; text: root.brandName; size: 64 }
    Bitmap { id: title; width: root.width; height: root.height - Theme.lip; radius: 36; aspect: Qt.KeepAspectRatioByExpanding }
    Well {
        x: 16
        y: 198
        width: root.width - 32
        height: 60
        visible: root.amount !== ""
        color: Theme.shade

        Label { anchors.fill: parent; anchors.margins: 8; term: root.rewardTerm; args: [root.amount]; size: 34; color: root.textColor }
    }
}
