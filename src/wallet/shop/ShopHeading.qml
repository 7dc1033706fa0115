import QtQuick
import Zinto.Ui

Item {
    property alias term: title.term
    property alias noteTerm: note.term

    x: Theme.margin
    width: 1080 - 2 * Theme.margin
    height: 140

    Label { id: title; y: 20; size: Theme.headingSize }
    BodyText { id: note; y: 92; size: Theme.captionSize; color: Theme.quiet }
}
