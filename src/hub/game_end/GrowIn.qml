import QtQuick

// Grows from nothing each time it is shown.
Item {
    id: root
    property int delay: 0
    property int duration: 450
    property int ease: Easing.OutCubic

    SequentialAnimation {
        running: root.visible

        PropertyAction { target: root; property: "scale"; value: 0 }
        PauseAnimation { duration: root.delay }
        NumberAnimation { target: root; property: "scale"; from: 0; to: 1; duration: root.duration; easing.type: root.ease }
    }
}
