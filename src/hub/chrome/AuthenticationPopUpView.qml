import QtQuick
import QtQuick.Layouts
import Zinto.Hub
import Zinto.Ui

AuthenticationPopUp {
    objectName: "AuthenticationPopUp"
    anchors.fill: parent
    visible: false
    closeButton: frame.closeButton
    bgPanel: background
    okButton: ok

    Button { id: background; parent: frame.dimmer; anchors.fill: parent; givesFeedback: false }

    PopupFrame {
        id: frame
        title: qsTrId("Authentication/Title")
        emoji: "🔐"
        closable: true

        BodyText { Layout.fillWidth: true; term: "Authentication/Text" }
        SlabButton { id: ok; objectName: "Ok"; Layout.fillWidth: true; term: "Authentication/Ok" }
    }
}
