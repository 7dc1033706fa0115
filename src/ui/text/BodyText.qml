import QtQuick

// Sentences.
TermText {
    font.weight: Font.DemiBold
    wrapMode: Text.Wrap
}
