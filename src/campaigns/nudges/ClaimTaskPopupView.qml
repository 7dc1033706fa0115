import QtQuick
import QtQuick.Layouts
import Zinto.Campaigns
import Zinto.Overlays
import Zinto.Ui

ClaimTaskPopup {
    id: root
    objectName: "ClaimTaskPopup"
    anchors.fill: parent
    opening: frame.opening
    claimButton: claim
    fadeButton: frame.fadeButton
    closeButton: frame.closeButton

    PopupCard {
        id: frame
        title: qsTrId("campaigns/ClaimPopupTitle")
        emoji: "🛍️"
        accent: Theme.go
        closable: true

        BodyText { Layout.fillWidth: true; term: "campaigns/ClaimPopupText"; color: Theme.paper }
        SlabButton { id: claim; objectName: "Claim"; Layout.fillWidth: true; interactable: !root.isClaimSent; term: "MicroTaskClaimKey" }
    }
}
