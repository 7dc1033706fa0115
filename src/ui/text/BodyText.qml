import QtQuick

// Sentences.
TermText {
    font.family: Theme.bodyFont
    font.weight: Font.DemiBold
    wrapMode: Text.Wrap
}
