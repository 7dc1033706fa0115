import QtQuick
import QtQuick.Layouts
import Zinto.Campaigns
import Zinto.Ui

TaskCard {
    id: root

    property alias code: code.text
    readonly property alias copyButton: copy
    readonly property Animation copiedNote: SequentialAnimation {
        NumberAnimation { target: copied; property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic }
        PauseAnimation { duration: 350 }
        NumberAnimation { target: copied; property: "opacity"; to: 0; duration: 200; easing.type: Easing.OutCubic }
    }
    readonly property PopupFrame info: PopupFrame {
        objectName: "ReferralInfo"
        parent: root.pageOf(root)
        visible: false
        title: qsTrId("campaigns/ReferralCode")
        emoji: "🏦"
        closable: true
        closeButton.onClicked: visible = false

        BodyText { Layout.fillWidth: true; term: "campaigns/ReferralInfo"; args: [root.code] }
    }

    function pageOf(item: Item): Item { return !item.parent || item instanceof CampaignTaskCanvas ? item : pageOf(item.parent) }

    onVisibleChanged: info.visible = false

    Well {
        width: parent.width
        height: 152

        IconButton { objectName: "Info"; x: 16; y: 16; icon: "info"; color: Theme.muted; onClicked: root.info.visible = true }
        Label { id: code; x: 150; width: parent.width - 2 * x; height: parent.height; size: 64; opacity: 1 - copied.opacity }
        Label { id: copied; anchors.fill: code; opacity: 0; term: "campaigns/Copied"; size: 56; color: Theme.go }
        IconButton { id: copy; objectName: "Copy"; x: parent.width - width - 16; y: 16; icon: "copy" }
    }
}
