import QtQuick
import Zinto.Engine

// The base of all texts. It shows `term` in the current language, with {0}, {1}... filled from `args`, or else
// `text`; as plain text unless `textFormat` says otherwise. Given a size, it shrinks to fit.
Text {
    property string term
    property var args: []
    property real size: Theme.bodySize

    text: term === "" ? "" : Texts.fill(qsTrId(term), args.map(String))
    textFormat: Text.PlainText
    color: "white"
    font.pixelSize: Math.max(1, size)
    minimumPixelSize: Math.max(1, size / 2)
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
