import QtQuick
import Zinto.Ui

// One text of ScorePopups, centred on this item's position.
Item {
    id: root

    required property string text
    required property real size
    required property real rise
    // Unless one is given, gold, or red for a text that starts with a minus.
    property color tint: "transparent"
    readonly property color color: tint.a > 0 ? tint : text.startsWith("-") ? Theme.danger : Theme.token
    // From 0 to 1 over its life.
    property real age

    implicitWidth: label.width

    Item {
        y: -root.rise * (1 - Math.pow(1 - root.age, 2))
        scale: root.age < 0.12 ? 0.4 + root.age * 7 : 1 + 0.24 * Math.max(0, 1 - (root.age - 0.12) / 0.14)
        opacity: Math.min(1, (1 - root.age) / 0.3)

        Label { x: label.x; y: label.y + root.size / 12; text: root.text; size: root.size; color: Theme.ink; style: Text.Outline; styleColor: Theme.ink }

        Label {
            id: label
            objectName: "ScorePopup"
            x: -width / 2
            y: -height / 2
            text: root.text
            size: root.size
            color: root.color
            style: Text.Outline
            styleColor: Theme.ink
        }
    }
}
