import QtQuick
import Zinto.Ui

ToggleBase {
    id: root

    implicitWidth: 170
    implicitHeight: Theme.touch
    feedBack.type: ButtonInteractionFeedBack.Small

    Well {
        anchors.centerIn: parent
        width: root.width
        height: 88
        color: root.isOn ? Theme.go : Theme.well
        Behavior on color { ColorAnimation { duration: 140 } }

        Slab {
            x: root.isOn ? parent.width - width - 8 : 8
            y: 8
            width: 72
            height: 74
            radius: 36
            lip: 5
            color: root.isOn ? Theme.paper : Theme.quiet
            Behavior on x { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
        }
    }
}
