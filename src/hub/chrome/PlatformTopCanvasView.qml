import QtQuick
import QtQuick.Layouts
import Zinto.Hub
import Zinto.Platform
import Zinto.Ui

PlatformTopCanvas {
    id: root
    objectName: "TopBar"
    width: 1080
    height: Theme.topBarHeight
    visible: false
    profileButton: profile
    zintoShopButton: shop
    softDollarHistoryButton: history
    zintoIconTransform: tokens.icon
    softDollarRect: money
    dailyRewardSlot: dailyReward
    jackpotSlot: jackpot
    plinkoSlot: plinko

    component Balance: BalancePill {
        id: pill
        height: 88
        onTextChanged: if (visible) bump.restart()

        NumberAnimation { id: bump; target: pill.label; property: "scale"; from: 1.3; to: 1; duration: 320; easing.type: Easing.OutBack }
    }

    component IconSlot: Item {
        Layout.preferredWidth: Theme.touch
        Layout.preferredHeight: Theme.touch
    }

    Button {
        id: profile
        objectName: "Profile"
        x: Theme.margin
        y: 34
        width: 136
        height: 136
        visible: root.showsProfile

        Avatar { size: parent.width; icon: root.avatarIcon }
    }

    Label {
        objectName: "UserName"
        x: blocks.x + 6
        y: 22
        width: 560
        height: 50
        visible: root.showsProfile
        text: root.usernameText
        size: 38
        minimumPixelSize: 32
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
    }

    RowLayout {
        id: blocks
        x: 200
        y: root.showsProfile ? 62 : 42
        width: root.width - x - Theme.margin
        height: Theme.touch
        spacing: 14

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 300
            visible: root.showsZinto

            Balance {
                id: tokens
                objectName: "Tokens"
                y: 16
                width: parent.width
                text: root.zintoText
                label.anchors.rightMargin: root.showsShopButton ? 78 : 24
            }

            Button {
                id: shop
                objectName: "Shop"
                x: parent.width - 102
                width: Theme.touch
                height: Theme.touch
                visible: root.showsShopButton

                Slab {
                    anchors.centerIn: parent
                    width: 62
                    height: 64
                    radius: 22
                    lip: 5
                    color: Theme.go

                    Icon { anchors.centerIn: parent; name: "plus"; size: 38 }
                }
            }
        }

        Button {
            id: history
            objectName: "Money"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 280
            visible: root.showsSoftDollar

            Balance { id: money; y: 16; width: parent.width; currency: "money"; text: root.softDollarText }
        }

        Balance {
            objectName: "SkipAds"
            Layout.preferredWidth: 210
            Layout.preferredHeight: 88
            visible: root.showsSkippedAds
            currency: "skipads"
            text: root.skippedAdsText
        }

        IconSlot { id: dailyReward; visible: root.showsDailyReward && children.length > 0 }
        IconSlot { id: jackpot; visible: root.showsJackpot && children.length > 0 }
        IconSlot { id: plinko; visible: false }
    }
}
