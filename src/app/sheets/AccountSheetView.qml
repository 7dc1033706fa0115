import QtQuick
import QtQuick.Layouts
import Zinto.App
import Zinto.Ui

AccountSheet {
    id: root
    objectName: "AccountSheet"

    anchors.fill: parent
    closeButton: frame.closeButton

    SheetFrame {
        id: frame
        titleTerm: "Sheet/Account/Title"
        noteTerm: "Sheet/Account/Note"

        Repeater {
            model: root.accounts

            Button {
                id: account

                required property var row
                required property int index

                objectName: "Account" + index
                Layout.fillWidth: true
                implicitHeight: 190
                onClicked: root.choose(index)

                SheetCard { anchors.fill: parent }

                Ball {
                    x: 32
                    anchors.verticalCenter: parent.verticalCenter
                    width: 126
                    color: account.index % 2 ? Theme.teal : Theme.orange

                    Label { anchors.centerIn: parent; text: account.row.name.charAt(0); size: 68 }
                }

                Column {
                    x: 192
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6

                    Label { text: account.row.name; size: 52; color: Theme.ink }
                    BodyText { text: account.row.email; size: 34; color: Theme.muted }
                }

                Icon { x: account.width - width - 32; anchors.verticalCenter: parent.verticalCenter; name: "forward"; color: Theme.quiet }
            }
        }
    }
}
