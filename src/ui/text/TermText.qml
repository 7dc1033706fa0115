import QtQuick
import Zinto.Engine
import Zinto.Ui

// The base of all texts. It shows `term` in the current language, with {0}, {1}... filled from `args`, or else
// `text`; as plain text unless `textFormat` says otherwise. Given a size, it shrinks to fit.
Text {
    property string term
    property var args: []
    // In place of `text`, for one that may end in the verified tick.
    property string markup
    // The term that names its font's family.
    property string fontTerm: "Font/Body"
    property real size: Theme.bodySize

    text: markup !== "" ? Markup.styled(markup, size) : term === "" ? "" : Texts.fill(qsTrId(term), args.map(String))
    textFormat: markup === "" ? Text.PlainText : Text.StyledText
    color: "white"
    font.family: qsTrId(fontTerm)
    font.pixelSize: Math.max(1, size)
    minimumPixelSize: Math.max(1, size / 2)
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
