import QtQuick

Well {
    id: root

    // From 0 to 1.
    property real value
    property color fillColor: Theme.go
    readonly property real inset: Math.min(6, height / 6)

    implicitWidth: 600
    implicitHeight: 44

    Slab {
        x: root.inset
        y: root.inset
        width: Math.max(height, (root.width - 2 * root.inset) * Math.min(1, root.value))
        height: root.height - 2 * root.inset
        visible: root.value > 0
        radius: height / 2
        lip: 0
        color: root.fillColor
    }
}
