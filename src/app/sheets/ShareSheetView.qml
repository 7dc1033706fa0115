import QtQuick
import QtQuick.Layouts
import Zinto.App
import Zinto.Ui

ShareSheet {
    id: root
    objectName: "ShareSheet"

    component Target: Button {
        id: target

        property alias emoji: picture.text
        property alias color: ball.color

        Layout.fillWidth: true
        implicitHeight: 240

        Ball {
            id: ball
            anchors.horizontalCenter: parent.horizontalCenter
            width: 170

            Emoji { id: picture; anchors.centerIn: parent; size: 88 }
        }

        BodyText { y: 186; width: parent.width; term: "Sheet/Share/" + target.objectName; size: 36; color: Theme.ink }
    }

    anchors.fill: parent
    closeButton: frame.closeButton

    SheetFrame {
        id: frame
        titleTerm: "Sheet/Share/Title"
        noteTerm: "Sheet/Share/Note"

        SheetCard {
            Layout.fillWidth: true
            implicitHeight: preview.height + 72

            Column {
                id: preview
                anchors.centerIn: parent
                width: parent.width - 80
                spacing: 16

                BodyText { width: parent.width; text: root.message; horizontalAlignment: Text.AlignLeft; color: Theme.ink }

                BodyText {
                    width: parent.width
                    text: root.link
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    size: Theme.captionSize
                    color: Theme.accent
                }
            }
        }

        RowLayout {
            Target { objectName: "Messages"; emoji: "💬"; color: Theme.go; onClicked: root.shareWith(objectName) }
            Target { objectName: "Mail"; emoji: "✉️"; color: Theme.info; onClicked: root.shareWith(objectName) }
            Target { objectName: "Clipboard"; emoji: "📋"; color: Theme.accent; onClicked: root.shareWith(objectName) }
        }
    }
}
