import QtQuick

// A speech bubble that grows with its text.
Item {
    id: root

    property alias term: label.term
    property alias args: label.args
    property alias text: label.text
    // Qt.TopEdge or Qt.BottomEdge, or 0 for no tail.
    property int tailEdge: 0
    property real tailX: width / 2

    implicitWidth: 860
    implicitHeight: label.implicitHeight + 84

    Rectangle {
        x: root.tailX - width / 2
        y: (root.tailEdge === Qt.TopEdge ? 4 : root.height - 10) - height / 2
        width: 52
        height: 52
        radius: 8
        rotation: 45
        visible: root.tailEdge !== 0
        color: root.tailEdge === Qt.TopEdge ? Theme.paper : Qt.darker(Theme.paper, 1.08)
    }

    Slab { anchors.fill: parent; color: Theme.paper; lip: 0 }

    BodyText {
        id: label
        anchors.centerIn: parent
        width: root.width - 88
        size: 42
        color: Theme.ink
        font.weight: Font.Bold
    }
}
