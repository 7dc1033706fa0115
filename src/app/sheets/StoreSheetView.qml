import QtQuick
import QtQuick.Layouts
import Zinto.App
import Zinto.Ui

StoreSheet {
    id: root
    objectName: "StoreSheet"

    anchors.fill: parent
    buyButton: buy
    declineButton: decline
    closeButton: frame.closeButton

    SheetFrame {
        id: frame
        titleTerm: "Sheet/Store/Title"
        noteTerm: "Sheet/Store/Note"

        SheetCard {
            Layout.fillWidth: true
            implicitHeight: 220

            RowLayout {
                anchors.fill: parent
                anchors.margins: 36
                spacing: 32

                Picture { Layout.preferredWidth: 148; Layout.preferredHeight: 148; source: "art/icon.svg" }

                BodyText {
                    Layout.fillWidth: true
                    term: root.productTerm
                    horizontalAlignment: Text.AlignLeft
                    size: 44
                    color: Theme.ink
                }

                Label { objectName: "Price"; text: root.price; size: 64; color: Theme.ink }
            }
        }

        SlabButton { id: buy; objectName: "Buy"; Layout.fillWidth: true; term: "Sheet/Store/Buy"; args: [root.price] }

        SlabButton {
            id: decline
            objectName: "Decline"
            Layout.fillWidth: true
            implicitHeight: Theme.touch
            term: "Sheet/Store/Decline"
            size: 44
            color: Theme.muted
        }
    }
}
