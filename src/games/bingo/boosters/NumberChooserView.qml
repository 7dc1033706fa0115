pragma ComponentBehavior: Bound
import QtQuick
import Zinto.Bingo
import Zinto.Ui

NumberChooser {
    id: root

    objectName: "Chooser"
    anchors.fill: parent
    visible: false

    Dimmer { color: Qt.alpha(Theme.shade, 0.7) }
    Label { anchors.centerIn: parent; anchors.verticalCenterOffset: -530; size: 96; term: "Bingo/PickNumber" }
    Rectangle { anchors.centerIn: parent; width: 840; height: 840; radius: 420; color: Qt.alpha(Theme.well, 0.85) }
    RadialFill { anchors.centerIn: parent; width: 420; height: 420; scale: 2; thickness: 14; value: root.ring; color: Theme.token }

    Repeater {
        model: root.numbers

        Button {
            id: choice

            required property int index
            required property int modelData

            objectName: "Choice"
            x: root.width / 2 + (index % 2 ? 15 : -275)
            y: root.height / 2 + (index < 2 ? -275 : 15)
            width: 260
            height: 260
            interactable: root.takesPresses
            onClicked: root.pick(modelData)

            NumberBall {
                width: 260
                number: choice.modelData
                scale: choice.index >= root.leftCount && choice.index < root.shownCount ? 1 : 0

                Behavior on scale { NumberAnimation { duration: root.leftCount > 0 ? 100 : 500; easing.type: Easing.OutBack } }
            }
        }
    }
}
