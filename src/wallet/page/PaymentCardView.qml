import QtQuick
import Zinto.Ui
import Zinto.Wallet

PaymentCard {
    id: root
    objectName: "Method_" + paymentName
    width: 1080 - 2 * Theme.margin
    height: 240
    visible: false
    logoIcon: logo

    Slab {
        anchors.fill: parent
        color: root.isPaymentLocked ? Theme.disabled : Theme.accent

        MethodLogo { id: logo; x: 40; anchors.verticalCenter: parent.verticalCenter; visible: !root.isPaymentLocked }
        Label { x: 226; y: 40; width: 620; text: root.paymentName; size: 64; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight }
        BodyText { x: 226; y: 128; term: "Wallet/PaidIn"; args: [root.currencyName]; color: Theme.paper }
        Icon { x: parent.width - 110; anchors.verticalCenter: parent.verticalCenter; name: root.isPaymentLocked ? "lock" : "forward" }
    }
}
