import QtQuick
import QtQuick.Layouts
import Zinto.App
import Zinto.Ui

AppUpdateCanvas {
    id: root

    objectName: "UpdatePrompt"
    anchors.fill: parent
    updateButton: update
    closeButton: frame.closeButton
    backCloseButton: outside

    PopupFrame {
        id: frame
        title: qsTrId("Update/Title")
        emoji: "🚀"
        accent: Theme.info
        closable: !root.isForced

        BodyText { Layout.fillWidth: true; term: root.isForced ? "Update/Forced" : "Update/Offered" }
        SlabButton { id: update; objectName: "Update"; Layout.fillWidth: true; term: "Update/Button" }
    }

    Button { id: outside; parent: frame.dimmer; anchors.fill: parent; givesFeedback: false }
    Blocker { parent: frame.card; z: -1 }
}
