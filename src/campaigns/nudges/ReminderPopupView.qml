import QtQuick
import QtQuick.Layouts
import Zinto.Campaigns
import Zinto.Overlays
import Zinto.Ui

ReminderPopup {
    objectName: "ReminderPopup"
    anchors.fill: parent
    opening: frame.opening
    goButton: go
    closeButton: frame.closeButton

    PopupCard {
        id: frame
        title: qsTrId("campaigns/ReminderTitle")
        emoji: "💰"
        accent: Theme.token
        closable: true

        BodyText { Layout.fillWidth: true; term: "campaigns/ReminderText"; color: Theme.paper }
        SlabButton { id: go; objectName: "Go"; Layout.fillWidth: true; term: "campaigns/SignUp" }
    }
}
