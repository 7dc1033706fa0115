import QtQuick
import Zinto.Ui
import Zinto.Wallet

ShopPaymentCanvas {
    id: root

    objectName: "ShopPayment"
    anchors.fill: parent
    visible: false
    overlayButton: overlay
    celebration: ParallelAnimation {
        NumberAnimation { target: mark; property: "scale"; from: 0; to: 1; duration: 300; easing.type: Easing.OutBack }
        ScriptAction { script: confetti.play() }
    }

    Dimmer { color: Qt.alpha(Theme.shade, 0.94) }

    Item {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -160

        Spinner { anchors.centerIn: parent; width: 220; height: 220; visible: root.isWaiting }

        Item {
            id: mark
            visible: root.isSuccess

            Rays { anchors.centerIn: parent }
            Ball { anchors.centerIn: parent; width: 280; color: Theme.go }
            Icon { anchors.centerIn: parent; name: "check"; size: 180 }
        }

        Ball {
            anchors.centerIn: parent
            width: 240
            visible: !root.isWaiting && !root.isSuccess

            Icon { anchors.centerIn: parent; name: "close"; size: 140 }
        }

        Label {
            objectName: "Result"
            x: -width / 2
            y: 260
            width: 900
            term: root.isWaiting ? "Shop/PurchaseWaiting" : root.isSuccess ? "Shop/PurchaseSuccess" : "Shop/PurchaseFail"
            size: 72
            wrapMode: Text.Wrap
        }

        BodyText { x: -width / 2; y: 520; visible: !root.isWaiting; term: "Shop/TapToContinue"; color: Theme.quiet }
    }

    Confetti { id: confetti }
    Button { id: overlay; objectName: "Overlay"; anchors.fill: parent; givesFeedback: false }
}
