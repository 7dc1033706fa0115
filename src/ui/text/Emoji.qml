import QtQuick
import Zinto.Engine

// Drawn at the pixels it is shown at and scaled up to canvas units: colour glyphs are cached at their font's size,
// which in canvas units is twice the shown size each way on a window of 540.
Item {
    id: root

    property real size: 96
    property alias text: glyph.text

    implicitWidth: glyph.implicitWidth * glyph.scale
    implicitHeight: glyph.implicitHeight * glyph.scale

    Text {
        id: glyph

        anchors.centerIn: parent
        scale: 1 / Display.textScale
        textFormat: Text.PlainText
        font.family: Theme.emojiFont
        font.pixelSize: Math.max(1, root.size * Display.textScale)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
