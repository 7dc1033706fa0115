import QtQuick
import Zinto.Ui

// One side of a duel that is about to begin.
Slab {
    id: root

    property alias icon: avatar.icon
    property alias name: name.text
    property alias term: role.term
    // The picture is on the right.
    property bool mirrored
    readonly property alias avatar: avatar

    width: 900
    height: 350
    radius: 72
    lip: 16

    Avatar {
        id: avatar
        objectName: "Avatar"
        x: root.mirrored ? root.width - width - 44 : 44
        anchors.verticalCenter: parent.verticalCenter
        size: 250
        color: Qt.darker(root.color, 1.7)
    }

    Column {
        x: root.mirrored ? 44 : 330
        anchors.verticalCenter: parent.verticalCenter
        width: 526
        spacing: 8

        BodyText { id: role; width: parent.width; size: 36; opacity: 0.85; font.weight: Font.ExtraBold }
        Label { id: name; objectName: "Name"; width: parent.width; height: 100; size: 80 }
    }
}
