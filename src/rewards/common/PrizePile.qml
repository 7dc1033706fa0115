import QtQuick
import Zinto.Ui

// A prize as a heap of coins that grows with its grade: 0, 1 or 2. The currency "wheel" is a spin; "" is nothing yet.
Item {
    id: root

    property string currency: "token"
    property int grade
    property real size: 160
    // Across, down, size.
    readonly property var heaps: [[[0.5, 0.5, 0.76]],
                                  [[0.33, 0.44, 0.62], [0.64, 0.56, 0.7]],
                                  [[0.5, 0.28, 0.54], [0.24, 0.55, 0.52], [0.76, 0.55, 0.52], [0.5, 0.68, 0.62]]]

    implicitWidth: size
    implicitHeight: size

    Picture { anchors.fill: parent; visible: root.currency === "wheel"; source: "art/wheel.svg" }
    Repeater {
        model: root.currency === "wheel" || root.currency === "" ? [] : root.heaps[Math.max(0, Math.min(2, root.grade))]

        CurrencyIcon {
            required property var modelData

            x: root.size * modelData[0] - size / 2
            y: root.size * modelData[1] - size / 2
            size: root.size * modelData[2]
            currency: root.currency === "wheel" ? "" : root.currency
        }
    }
}
