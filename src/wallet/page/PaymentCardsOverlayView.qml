import QtQuick
import Zinto.Foundation
import Zinto.Ui
import Zinto.Wallet

PaymentCardsOverlay {
    id: root
    objectName: "PaymentCards"
    anchors.fill: parent
    anchors.topMargin: Theme.topBarHeight
    anchors.bottomMargin: Theme.bottomBarHeight
    visible: false
    poolController: pool
    paymentCardParentRect: cards
    plaidLinkController: bankLink

    PoolController {
        id: pool

        PoolableData { name: "PaymentCard"; initialCount: 2; source: PaymentCardView {} }
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: scroll.bottom
        anchors.bottomMargin: 50
        width: 460
        height: 460
        opacity: 0.1
        source: "art/bank.svg"
    }
    ScrollArea {
        id: scroll
        x: Theme.margin
        width: parent.width - 2 * x
        height: bankLink.visible ? bankLink.y - Theme.gap : parent.height
        // At least the authored heights, the shorter one above the bank link.
        contentHeight: Math.max(cards.y + cards.height + Theme.gap, bankLink.visible ? 1312 : 1575)

        Label { y: 30; width: parent.width; term: "Wallet/Title"; size: Theme.titleSize }
        BodyText {
            y: 130
            width: parent.width
            term: root.isEmpty ? "Wallet/NoMethods" : "Wallet/ChooseMethod"
            color: Theme.quiet
        }
        Column { id: cards; y: 230; width: parent.width; spacing: Theme.gap }
    }
    Spinner { anchors.centerIn: parent; visible: root.isLoading }
    PlaidLinkController {
        id: bankLink
        x: Theme.margin
        y: parent.height - height - 60
        width: parent.width - 2 * x
        height: Theme.buttonHeight
        visible: false
        linkButton: link

        SlabButton { id: link; objectName: "LinkBank"; anchors.fill: parent; term: "Wallet/LinkBank"; icon: "plus"; color: Theme.info }
    }
}
