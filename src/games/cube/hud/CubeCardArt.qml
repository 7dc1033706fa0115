import QtQuick

Item {
    id: root

    readonly property real unit: Math.min(width / 360, height / 260)

    Item {
        anchors.centerIn: parent

        CubeBadge { x: -160 * root.unit; y: -20 * root.unit; size: 105 * root.unit; face: "2"; rotation: -14 }
        CubeBadge { x: 55 * root.unit; y: -15 * root.unit; size: 105 * root.unit; face: "16"; rotation: 12 }
        CubeBadge { x: -75 * root.unit; y: -105 * root.unit; size: 150 * root.unit; face: "128"; rotation: -4 }
    }
}
