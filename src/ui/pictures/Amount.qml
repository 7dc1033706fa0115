import QtQuick

// A currency's icon and a number beside it: a price, a prize.
Row {
    id: root

    property alias currency: icon.currency
    property alias text: label.text
    property alias color: label.color
    property real size: Theme.labelSize

    spacing: size / 5

    CurrencyIcon { id: icon; anchors.verticalCenter: parent.verticalCenter; size: root.size * 1.2; visible: currency !== "" }
    Label { id: label; anchors.verticalCenter: parent.verticalCenter; size: root.size }
}
