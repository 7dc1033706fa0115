import Zinto.Ui

MessageBox {
    objectName: "MaintenancePopup"
    frame.title: qsTrId("Popup/MaintenanceTitle")
    frame.emoji: "🛠️"
    frame.accent: Theme.orange
    button.visible: false
}
