import QtQuick
import Zinto.Hub
import Zinto.Platform
import Zinto.Ui

ProfileCanvas {
    id: root

    objectName: "ProfilePage"
    anchors.fill: parent
    visible: false
    avatarButton: portrait
    backButton: back
    displayNameInputField: field

    Backdrop { Blocker {} }
    CornerBackButton { id: back }
    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 56; term: "Profile/Title"; size: Theme.titleSize }
    Glow { anchors.centerIn: portrait; size: 820; color: root.isVerified ? Theme.info : Theme.accent }

    Button {
        id: portrait
        objectName: "ChangeAvatar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 290
        width: 400
        height: 400

        Avatar { size: 400; icon: root.avatarIcon; ring: root.isVerified ? Theme.info : "white" }
        VerifiedTick { x: 300; y: 0; width: 96; visible: root.isVerified }
        Ball { x: 290; y: 290; width: 120; color: Theme.go; Icon { anchors.centerIn: parent; name: "edit" } }
    }

    component Heading: BodyText { leftPadding: 12; topPadding: 26; size: Theme.captionSize; color: Theme.quiet; font.weight: Font.Bold }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 770
        width: 920
        spacing: 14

        Heading { term: "Profile/Name" }
        TextField { id: field; objectName: "NameField"; width: parent.width; icon: "edit"; color: root.isVerified ? "#a5e0ff" : "white" }

        Heading { term: "Profile/Mail"; visible: root.mail !== "" }
        Panel {
            objectName: "Mail"
            width: parent.width
            height: Theme.touch
            radius: Theme.smallRadius
            visible: root.mail !== ""

            BodyText { anchors.fill: parent; anchors.margins: 30; text: root.mail; wrapMode: Text.NoWrap; elide: Text.ElideMiddle; horizontalAlignment: Text.AlignLeft }
        }

        Heading { term: "Profile/Language" }
        LanguageDropdownView { width: parent.width }
    }
}
