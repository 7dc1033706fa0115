import QtQuick

// Titles, numbers and captions of buttons.
TermText {
    size: Theme.labelSize
    fontTerm: "Font/Main_Ui"
    font.weight: Font.ExtraBold
    fontSizeMode: wrapMode === Text.NoWrap ? Text.HorizontalFit : Text.FixedSize
    // The face sits high in its line.
    topPadding: size * 0.16
}
