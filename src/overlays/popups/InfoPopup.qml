import Zinto.Ui

MessageBox {
    objectName: "InfoPopup"
    frame.emoji: "💡"
    frame.accent: Theme.accent
    fadeButton: frame.fadeButton
    confirmButton: button
}
