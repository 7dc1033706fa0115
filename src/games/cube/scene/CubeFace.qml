import QtQuick
import Zinto.Ui

// One side of a cube. `face` is its number, "obstacle", "dollar" or "mergy".
Rectangle {
    id: root

    property string face
    readonly property var colors: ({
        "2": "#2fa8ff", "4": "#ff8a2b", "8": "#f04fd8", "16": "#f5b800", "32": "#ff4560", "64": "#10bfae",
        "128": "#8a5cff", "256": "#8cc21f", "512": "#2f55f0", "1024": "#b8562b", "2048": "#b3125c",
        "dollar": "#1fc265", "mergy": "#fff4ff"
    })

    width: 128
    height: width
    color: colors[face] || "#4b5068"

    Rectangle {
        anchors.fill: parent
        anchors.margins: root.width * 0.08
        radius: root.width * 0.12
        color: "#14ffffff"
        border.width: root.width * 0.025
        border.color: root.face === "dollar" ? Theme.token : "#50ffffff"
    }

    Label {
        anchors.fill: parent
        anchors.margins: root.width * 0.13
        text: root.face === "dollar" ? "$" : root.face === "obstacle" ? "×" : root.face === "mergy" ? "" : root.face
        size: root.width * (text.length > 2 ? 0.46 : 0.66)
    }

    Picture { anchors.fill: parent; visible: root.face === "mergy"; source: "art/mergy.svg" }
}
