import Zinto.Ui

MessageBox {
    objectName: "SessionExpiredPopup"
    frame.title: qsTrId("Popup/SessionExpiredTitle")
    frame.emoji: "🔑"
    frame.accent: Theme.info
    frame.closable: true
    button.term: "Popup/Reconnect"
    button.icon: "refresh"
    fadeButton: frame.fadeButton
    closeButton: frame.closeButton
    confirmButton: button
}
