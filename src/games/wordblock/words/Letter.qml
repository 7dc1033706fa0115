import QtQuick
import Zinto.Ui

// One tile.
Item {
    id: root

    property string letter
    property int point
    property bool isJoker
    property bool isFinished
    property real glow
    property color glowColor
    property real frost: isFinished ? 1 : 0
    // A finished board's letters go see-through, to 172/255.
    readonly property color ink: Qt.alpha(Qt.tint("#4a2508", Qt.rgba(45 / 255, 78 / 255, 84 / 255, frost)), 1 - frost * (1 - 172 / 255))
    // A letter that reached us garbled wears the plain S with a mark, as no word list spells it.
    readonly property bool hasExtraDot: letter === "\uFFFD"

    objectName: "Letter"
    width: 100
    height: 100

    Behavior on frost { NumberAnimation { duration: 1250 } }

    Picture { anchors.fill: parent; source: root.isJoker ? "art/joker.svg" : "art/tile.svg" }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: 16
        visible: opacity > 0
        // The glow is mostly its rim, so that the letter stays plain to read.
        color: root.isFinished ? "#70bcff" : Qt.alpha(Qt.lighter(root.glowColor, 1.25), 0.4)
        border.width: root.isFinished ? 0 : 9
        border.color: root.glowColor
        // Lighter on a joker, whose star is its face.
        opacity: root.isFinished ? root.frost * 239 / 255 : root.glow * (root.isJoker ? 0.5 : 1)
    }
    Label { x: 4; width: 88; height: 88; visible: !root.isJoker; text: root.hasExtraDot ? "S" : root.letter; size: 68; color: root.ink }
    Rectangle { x: 42; y: 80; width: 12; height: 12; radius: 6; visible: root.hasExtraDot && !root.isJoker; color: root.ink }
    Label { x: 70; y: 58; width: 24; height: 28; visible: !root.isJoker; text: root.point; size: 26; color: root.ink }
}
