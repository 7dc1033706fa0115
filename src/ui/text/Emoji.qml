import QtQuick

Text {
    property real size: 96

    textFormat: Text.PlainText
    font.family: Theme.emojiFont
    font.pixelSize: Math.max(1, size)
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
