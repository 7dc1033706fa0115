import QtQuick
import Zinto.Ui

// It takes taps only once it has grown to its full size.
IconButton {
    id: root

    property bool isOpen
    property real growth: isOpen ? 1 : 0

    objectName: "Close"
    x: parent.width - width - Theme.margin
    y: 44
    visible: growth > 0
    interactable: isOpen && !growing.running
    greysOut: false
    icon: "close"
    color: Theme.danger
    transform: Scale { origin.x: root.width / 2; origin.y: root.height / 2; xScale: root.growth; yScale: root.growth }

    Behavior on growth {
        enabled: root.parent.visible

        NumberAnimation { id: growing; duration: root.growth < 1 ? 400 : 200; easing.type: root.growth < 1 ? Easing.OutBack : Easing.InBack }
    }
}
