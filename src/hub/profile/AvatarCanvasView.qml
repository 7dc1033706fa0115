import QtQuick
import Zinto.Ads
import Zinto.Hub
import Zinto.Platform
import Zinto.Ui

AvatarCanvas {
    id: root

    objectName: "AvatarPage"
    anchors.fill: parent
    visible: false
    saveButton: save
    backButton: back
    avatarAdsButton: ads

    AvatarAdsButton { id: ads }
    Backdrop { Blocker {} }
    CornerBackButton { id: back }
    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 56; term: "Profile/AvatarTitle"; size: Theme.titleSize }
    Glow { anchors.centerIn: preview; size: 560; color: Theme.accent }
    Avatar { id: preview; objectName: "Preview"; anchors.horizontalCenter: parent.horizontalCenter; y: 200; size: 280; icon: root.selectedAvatarIcon }

    Well {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: 530
        anchors.bottomMargin: 260

        Spinner { anchors.centerIn: parent; visible: root.isLoading }

        GridView {
            anchors.fill: parent
            anchors.margins: 20
            clip: true
            cellWidth: 240
            cellHeight: 260
            model: root.tiles

            delegate: Button {
                id: tile
                required property var row
                required property int index
                readonly property bool isSelected: row.id === root.selectedId

                objectName: "Avatar" + row.id
                width: 240
                height: 260
                interactable: !row.isRefused
                opacity: row.isRefused ? 0.5 : 1
                onClicked: root.OnTileClicked(index)

                Glow { anchors.centerIn: picture; size: 236; visible: tile.isSelected }
                Avatar { id: picture; x: 22; y: 16; size: 196; icon: tile.row.icon; color: tile.isSelected ? Theme.token : Theme.panel; ring: tile.isSelected ? Theme.token : Theme.muted }
                Ball { x: 158; y: 12; width: 64; visible: tile.row.isLocked; color: Theme.muted; Icon { anchors.centerIn: parent; name: "lock"; size: 36 } }

                Panel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 180
                    width: 170
                    height: 68
                    radius: 32
                    lip: 5
                    visible: tile.row.price !== "" || tile.row.takesAd
                    color: tile.row.takesAd ? Theme.orange : Theme.accent

                    Amount { anchors.centerIn: parent; visible: !tile.row.takesAd; text: tile.row.price; size: 38 }
                    AdFace { anchors.centerIn: parent; visible: tile.row.takesAd; size: 54; showsSkipAds: ads.showsSkipAds }
                }
            }
        }
    }

    SlabButton { id: save; objectName: "Save"; anchors.horizontalCenter: parent.horizontalCenter; y: root.height - 220; width: 760; term: "Profile/Save" }
}
