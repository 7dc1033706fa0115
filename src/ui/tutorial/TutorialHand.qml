import QtQuick

// A hand whose fingertip is at this item's position.
Item {
    id: root

    // Off for a hand that is moved along a drag.
    property bool taps: true
    // Pointing from the left, for a fingertip near the right edge of the screen.
    property bool isMirrored

    Rectangle {
        id: ripple
        anchors.centerIn: parent
        width: 150
        height: 150
        radius: 75
        opacity: 0
        visible: root.taps
        color: "transparent"
        border.width: 8
        border.color: "white"
    }

    Item {
        id: hand
        rotation: root.isMirrored ? 22 : -22

        Picture { objectName: "Picture"; x: root.isMirrored ? -114 : -66; y: -12; width: 180; height: 210; mirror: root.isMirrored; source: "qrc:/qt/qml/Zinto/Ui/art/hand.svg" }
    }

    SequentialAnimation {
        running: root.visible && root.taps
        loops: Animation.Infinite
        NumberAnimation { target: hand; property: "scale"; from: 1.1; to: 0.88; duration: 320; easing.type: Easing.InQuad }
        ParallelAnimation {
            NumberAnimation { target: hand; property: "scale"; to: 1.1; duration: 560; easing.type: Easing.OutQuad }
            NumberAnimation { target: ripple; property: "scale"; from: 0.2; to: 1; duration: 560; easing.type: Easing.OutCubic }
            NumberAnimation { target: ripple; property: "opacity"; from: 1; to: 0; duration: 560 }
        }
    }
}
