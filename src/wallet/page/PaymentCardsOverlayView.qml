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
    ScrollArea {
        id: scroll
        x: Theme.margin
        width: parent.width - 2 * x
        height: bankLink.visible ? bankLink.y - Theme.gap : parent.height
        contentHeight: Math.max(cards.y + cards.height + Theme.gap, root.paymentScrollContentHeight)

        // The same place with or without the bank link, raised so that the shorter list above the link shows it whole.
        Picture {
            x: (parent.width - width) / 2
            y: root.paymentScrollContentHeight - root.bgIconAnchorY - height - 170
            width: 460
            height: 460
            opacity: 0.1
            source: "art/bank.svg"
        }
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
