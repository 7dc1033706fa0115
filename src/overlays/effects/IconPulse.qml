import QtQuick

// Five quick beats, as coins land.
SequentialAnimation {
    id: root

    required property Item icon

    NumberAnimation { target: root.icon; property: "scale"; from: 1; to: 1.2; duration: 70; loops: 5; easing.type: Easing.OutQuad }
    NumberAnimation { target: root.icon; property: "scale"; to: 1; duration: 70; easing.type: Easing.OutQuad }
}
