import QtQuick
import Zinto.Ui

// A dot of the booster circle: it grows in, and lights when a daub reaches it.
Rectangle {
    id: root

    property color defaultColor: Theme.muted
    property color reachedColor: Theme.token
    property bool reached

    width: 34
    height: 34
    radius: 17
    color: reached ? reachedColor : defaultColor
    border.width: 4
    border.color: Theme.well
    scale: 0

    Component.onCompleted: grow.start()
    onReachedChanged: if (reached) pulse.restart()
    Behavior on color { ColorAnimation { duration: 250 } }

    NumberAnimation { id: grow; target: root; property: "scale"; to: 0.75; duration: 500; easing.type: Easing.OutBack }

    SequentialAnimation {
        id: pulse
        NumberAnimation { target: root; property: "scale"; to: 1.1; duration: 150; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "scale"; to: 0.75; duration: 250; easing.type: Easing.OutBack }
    }
}
