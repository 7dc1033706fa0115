import Zinto.Ui

MessageBox {
    objectName: "ErrorPopup"
    frame.title: qsTrId("Popup/ErrorTitle")
    frame.emoji: "😕"
    frame.accent: Theme.danger
    fadeButton: frame.fadeButton
    confirmButton: button
}
