import QtQuick

// It blocks at once but fades in, so that a quick answer does not make the screen flash.
Item {
    id: root

    objectName: "WaitOverlay"
    anchors.fill: parent

    Blocker {}

    Rectangle {
        anchors.fill: parent
        color: Theme.shade
        NumberAnimation on opacity { from: 0; to: 1; duration: 280; easing.type: Easing.InQuad; running: root.visible }

        Panel {
            anchors.centerIn: parent
            width: 460
            height: 440

            Spinner { id: spinner; anchors.horizontalCenter: parent.horizontalCenter; y: 60; width: 220; height: 220 }
            Picture { anchors.centerIn: spinner; width: 116; height: 116; source: "art/token.svg" }
            Label { x: 30; y: 316; width: 400; term: "Ui/PleaseWait" }
        }
    }
}
