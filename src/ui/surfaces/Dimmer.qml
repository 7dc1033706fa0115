import QtQuick

// Darkens and blocks whatever lies behind it. Faded out, it blocks nothing.
Rectangle {
    id: root

    anchors.fill: parent
    color: Theme.shade

    Blocker { enabled: root.opacity > 0 }
}
