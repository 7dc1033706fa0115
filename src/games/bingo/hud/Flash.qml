import QtQuick

// Fades an item in, holds it and fades it out.
SequentialAnimation {
    id: root

    required property Item item
    property real peak: 1
    property int rise: 100
    property int hold: 200
    property int fall: 200

    NumberAnimation { target: root.item; property: "opacity"; to: root.peak; duration: root.rise }
    PauseAnimation { duration: root.hold }
    NumberAnimation { target: root.item; property: "opacity"; to: 0; duration: root.fall }
}
