import QtQuick

Item {
    id: root

    property alias currency: icon.currency
    property alias text: label.text
    readonly property alias icon: icon
    readonly property alias label: label

    implicitWidth: 280
    implicitHeight: 84

    Well { anchors.fill: parent; anchors.margins: 5; border.width: 2; border.color: Theme.panel }
    CurrencyIcon { id: icon; size: root.height }
    // A long amount shrinks rather than run into the icon.
    Label { id: label; anchors.fill: parent; anchors.leftMargin: root.height + 14; anchors.rightMargin: 20; size: root.height * 0.52 }
}
