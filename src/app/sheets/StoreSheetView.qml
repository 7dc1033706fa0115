import QtQuick
import QtQuick.Layouts
import Zinto.App
import Zinto.Ui
import Zinto.Wallet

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

                Item {
                    objectName: "Product_" + root.productKind
                    Layout.preferredWidth: 148
                    Layout.preferredHeight: 148

                    CurrencyIcon {
                        anchors.fill: parent
                        visible: currency !== ""
                        currency: root.productKind === "token" || root.productKind === "skipads" ? root.productKind : ""
                    }
                    NoAdsEmblem { anchors.fill: parent; visible: root.productKind === "noads" }
                    Icon { anchors.centerIn: parent; visible: root.productKind === "pack"; name: "gift"; size: 132; color: Theme.pink }
                    Slab {
                        anchors.centerIn: parent
                        width: 116
                        height: 148
                        radius: 22
                        rotation: -8
                        visible: root.productKind === "multiplier"
                        color: Theme.token

                        Label { anchors.centerIn: parent; text: "X"; size: 88; color: Theme.ink }
                    }
                }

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
