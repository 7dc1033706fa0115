import QtQuick
import Zinto.Ui

// One switch of the pause panel, over its name.
Item {
    id: root

    property bool isOn
    property alias icon: button.icon
    property alias term: caption.term
    readonly property alias button: button

    implicitWidth: 240
    implicitHeight: 232

    IconButton {
        id: button
        anchors.horizontalCenter: parent.horizontalCenter
        width: 190
        height: 170
        color: root.isOn ? Theme.info : Theme.disabled
        textColor: root.isOn ? "white" : Theme.quiet

        Rectangle { anchors.centerIn: parent; width: 130; height: 12; radius: 6; rotation: -45; visible: !root.isOn; color: Theme.danger }
    }

    BodyText { id: caption; y: button.height + 12; width: root.width; size: 36; color: root.isOn ? "white" : Theme.quiet }
}
