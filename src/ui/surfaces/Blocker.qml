import QtQuick

// Keeps presses and the wheel from whatever lies behind it.
MouseArea {
    anchors.fill: parent
    preventStealing: true
    onWheel: wheel => wheel.accepted = true
}
