import QtQuick
import Zinto.Ui
import Zinto.Wordsearch

WordPanel {
    id: root

    property bool isOpen
    property real foldSeconds
    property real openness: isOpen && word !== "" ? 1 : 0

    width: 390
    height: 140
    entrance: NumberAnimation { target: label; property: "scale"; from: 0; to: 1; duration: 350; easing.type: Easing.OutBack }

    Behavior on openness {
        enabled: root.foldSeconds > 0
        NumberAnimation { duration: root.foldSeconds * 1000; easing.type: root.isOpen ? Easing.OutBack : Easing.InBack }
    }

    Slab {
        anchors.fill: parent
        radius: 34
        color: root.isFound ? Theme.go : "#c9853f"
        isCached: true
        transform: Scale { origin.y: root.height / 2; yScale: root.openness }

        // A found word fades, so it stands light on dark to stay readable.
        Well { anchors.fill: parent; anchors.margins: 11; radius: 24; color: root.isFound ? "#0b3a22" : "#fff3d9" }

        Label {
            id: label
            objectName: root.isFound ? "FoundWord" : "Word"
            anchors.fill: parent
            anchors.leftMargin: 26
            anchors.rightMargin: 26
            size: 76
            text: root.word
            color: root.isFound ? Theme.paper : "#4a2a12"
            opacity: root.isFound ? 0.4 : 1

            Behavior on opacity { enabled: label.opacity === 1; NumberAnimation { duration: 500 } }
        }

        Rectangle { anchors.centerIn: parent; width: label.contentWidth + 24; height: 10; radius: 5; visible: root.isFound; color: Theme.go }
    }
}
