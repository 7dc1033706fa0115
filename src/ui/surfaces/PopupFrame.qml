import QtQuick
import QtQuick.Layouts

// A card over a dimmed screen that pops in when shown. Its children are laid out as a column.
Item {
    id: root

    property string title
    property string emoji
    property color accent: Theme.accent
    property bool closable: false
    // Off for a popup whose component moves the card itself.
    property bool popsIn: true
    readonly property alias card: card
    readonly property alias dimmer: dimmer
    readonly property alias closeButton: closeButton
    default property alias content: column.data

    anchors.fill: parent

    Dimmer { id: dimmer }

    Item {
        id: card
        anchors.centerIn: parent
        width: 920
        height: column.y + column.height + 64

        Panel {
            anchors.fill: parent
            radius: 64
            lip: 14
        }

        Ball {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height / 2
            width: 210
            visible: root.emoji !== ""
            color: root.accent

            Emoji { anchors.centerIn: parent; text: root.emoji; size: 116 }
        }

        ColumnLayout {
            id: column
            x: 56
            y: root.emoji !== "" ? 136 : 60
            width: card.width - 2 * x
            spacing: 36

            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: root.title
                size: 72
                wrapMode: Text.Wrap
            }
        }

        IconButton {
            id: closeButton
            objectName: "Close"
            x: card.width - width + 24
            y: -36
            visible: root.closable
            icon: "close"
            color: Theme.danger
            radius: 60
        }
    }

    ParallelAnimation {
        running: root.visible && root.popsIn
        alwaysRunToEnd: true
        NumberAnimation { target: dimmer; property: "opacity"; from: 0.3; to: 1; duration: 160 }
        NumberAnimation { target: card; property: "scale"; from: 0.7; to: 1; duration: 260; easing.type: Easing.OutBack }
    }
}
