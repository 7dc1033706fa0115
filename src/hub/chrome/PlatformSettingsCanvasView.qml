import QtQuick
import QtQuick.Layouts
import Zinto.Hub
import Zinto.Ui

PlatformSettingsCanvas {
    anchors.fill: parent
    contactButton: contact
    shareButton: share
    restorePurchaseButton: restore
    instagramButton: photos
    twitterButton: news
    discordButton: community

    component Entry: SlabButton {
        Layout.fillWidth: true
        implicitHeight: 136
        color: Theme.muted
    }

    PopupFrame {
        title: qsTrId("HubSettings/Title")
        emoji: "⚙️"

        Entry { id: contact; objectName: "Contact"; term: "HubSettings/Contact"; icon: "help"; color: Theme.info }
        Entry { id: share; objectName: "Share"; term: "HubSettings/Share"; icon: "share"; color: Theme.go }
        Entry { id: restore; objectName: "Restore"; term: "HubSettings/Restore"; icon: "refresh" }
        Entry { id: photos; objectName: "Photos"; term: "HubSettings/Photos"; icon: "heart-filled" }
        Entry { id: news; objectName: "News"; term: "HubSettings/News"; icon: "bolt" }
        Entry { id: community; objectName: "Community"; term: "HubSettings/Community"; icon: "star" }
    }
}
