import QtQuick
import Zinto.Ui

// A ball whose patches roll across it: each shrinks towards the rim, as on a sphere, which masks the pattern.
Item {
    id: root

    property real size
    // The rolling offset, in radii.
    property point inner

    Picture {
        x: -width / 2
        y: -height / 2
        width: root.size
        height: width
        source: "art/ball.svg"
    }

    Repeater {
        // A lattice of patches, wrapped so that it scrolls for ever.
        model: [[0, 0], [1, 0], [-1, 0], [0.5, 0.87], [-0.5, 0.87], [0.5, -0.87], [-0.5, -0.87], [1.5, 0.87],
                [-1.5, -0.87], [1.5, -0.87], [-1.5, 0.87], [0, 1.74], [0, -1.74]]

        Rectangle {
            required property var modelData
            readonly property real px: ((modelData[0] * 0.62 - root.inner.x * 0.5) % 1.86 + 2.79) % 1.86 - 0.93
            readonly property real py: ((modelData[1] * 0.62 + root.inner.y * 0.5) % 1.86 + 2.79) % 1.86 - 0.93
            readonly property real reach: Math.sqrt(px * px + py * py)
            readonly property real fold: reach < 0.92 ? Math.sqrt(1 - reach * reach / (0.92 * 0.92)) : 0
            x: px * root.size / 2 * 0.92 - width / 2
            y: py * root.size / 2 * 0.92 - height / 2
            width: root.size * 0.26 * fold
            height: width
            radius: width * 0.3
            rotation: 45
            color: "#1b1147"
            visible: fold > 0.05
        }
    }
}
