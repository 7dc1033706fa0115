import QtQuick
import Zinto.Ui

// The quiet word above a figure.
BodyText {
    size: Theme.captionSize
    color: Theme.quiet
    font.weight: Font.Bold
    font.letterSpacing: 3
    wrapMode: Text.NoWrap
}
