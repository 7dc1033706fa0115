import QtQuick

// A small tag: "NEW", a count, a price.
Rectangle {
    property alias text: label.text
    property alias term: label.term
    property alias size: label.size
    property alias textColor: label.color

    implicitWidth: Math.max(height, label.implicitWidth + 36)
    implicitHeight: label.size * 1.65
    radius: height / 2
    color: Theme.danger
    border.width: 3
    border.color: "white"

    Label { id: label; anchors.centerIn: parent; size: 30 }
}
