import QtQuick
import Zinto.Engine

// Drawn at the pixels it is shown at and scaled up to canvas units: colour glyphs are cached at their font's size,
// which in canvas units is twice the shown size each way on a window of 540.
Item {
    id: root

    property real size: 96
    property alias text: measure.text

    implicitWidth: measure.implicitWidth
    implicitHeight: measure.implicitHeight

    // Lays the text out at its full size, so that what is placed around it stays where it was; never drawn, it
    // caches no glyphs.
    Text {
        id: measure

        visible: false
        textFormat: Text.PlainText
        font.family: Theme.emojiFont
        font.pixelSize: Math.max(1, root.size)
    }

    Text {
        anchors.centerIn: parent
        scale: 1 / Display.textScale
        text: measure.text
        textFormat: Text.PlainText
        font.family: Theme.emojiFont
        font.pixelSize: Math.max(1, root.size * Display.textScale)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
