import QtQuick
import QtQuick.Layouts
import Zinto.Ui
import Zinto.Wallet

BinanceReminderCanvas {
    objectName: "Reminder"
    anchors.fill: parent
    visible: false
    goButton: go
    closeButton: frame.closeButton
    container: frame.card
    defaultScale: 0.5
    scaleUpTime: 0.35

    PopupFrame {
        id: frame
        title: qsTrId("Exchange/ReminderTitle")
        closable: true
        popsIn: false
        emoji: "🎁"

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 340

            Glow { anchors.centerIn: parent; width: 560; height: 560 }
            Picture { anchors.centerIn: parent; width: 340; height: 340; source: "art/exchange.svg" }
        }
        BodyText { Layout.fillWidth: true; term: "Exchange/ReminderText"; size: 44; color: Theme.paper }
        BinanceOfferTimer {
            id: timer
            objectName: "Timer"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 420
            implicitHeight: 104

            Well { anchors.fill: parent }
            Icon { x: 36; anchors.verticalCenter: parent.verticalCenter; name: "clock"; color: Theme.token }
            Label { anchors.fill: parent; anchors.leftMargin: 84; text: timer.timeText; size: 60; color: Theme.token }
        }
        SlabButton { id: go; objectName: "Go"; Layout.fillWidth: true; term: "Exchange/Go" }
    }
}
