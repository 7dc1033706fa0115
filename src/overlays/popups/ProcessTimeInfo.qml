import Zinto.Ui

MessageBox {
    objectName: "ProcessTimeInfo"
    frame.title: qsTrId("Popup/ProcessTimeTitle")
    frame.emoji: "⏳"
    frame.accent: Theme.info
    fadeButton: frame.fadeButton
    closeButton: button
}
