import QtQuick
import QtQuick.Layouts
import Zinto.Ui
import Zinto.Wallet

BinanceLinkPage {
    id: root
    objectName: "LinkPage"
    anchors.fill: parent
    visible: false
    backButton: back
    signUpButton: signUp
    alreadyHaveAccountButton: haveAccount
    binanceIDController: idBlock
    binanceIDTutorialController: tutorial

    WalletBackButton { id: back }
    Panel {
        id: offer
        x: Theme.margin
        y: Theme.topBarHeight + 10
        width: parent.width - 2 * x
        height: 820
        visible: !idBlock.isTyping

        Glow { anchors.centerIn: picture; width: 460; height: 460 }
        Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: 280; height: 280; source: "art/exchange.svg" }
        Label { x: 40; y: 340; width: parent.width - 80; term: "Exchange/OfferTitle"; size: 68 }
        BodyText { x: 70; y: 430; width: parent.width - 140; height: 160; term: "Exchange/OfferText"; color: Theme.paper }
        SlabButton { id: signUp; objectName: "SignUp"; x: 70; y: 610; width: parent.width - 140; term: "Exchange/SignUp"; color: Theme.orange }
    }
    SlabButton {
        id: haveAccount
        objectName: "HaveAccount"
        x: Theme.margin
        y: offer.y + offer.height + 40
        width: offer.width
        term: "Exchange/HaveAccount"
        size: 54
        color: Theme.muted
    }
    BinanceIDController {
        id: idBlock
        x: Theme.margin
        // Clear of a phone's keyboard while typing.
        y: isTyping ? offer.y + 120 : haveAccount.y
        width: offer.width
        height: 540
        visible: false
        idInputField: field
        linkIDButton: link
        tutorialButton: help

        Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

        Panel { anchors.fill: parent }
        Label { x: 50; y: 30; width: 740; height: Theme.touch; term: "Exchange/EnterId"; size: 56; horizontalAlignment: Text.AlignLeft }
        IconButton { id: help; objectName: "Help"; x: parent.width - width - 50; y: 30; icon: "help"; color: Theme.info }
        TextField { id: field; objectName: "PayId"; x: 50; y: 178; width: parent.width - 100; placeholderTerm: "Exchange/PayId" }
        BusyButton { id: link; objectName: "Link"; x: 50; y: 330; width: field.width; term: "Exchange/Link"; isBusy: idBlock.isLinking }
    }
    BinanceIDTutorialController {
        id: tutorial
        objectName: "IdHelp"
        anchors.fill: parent
        visible: false
        idTutorialOverlayRect: frame.card
        tutorialCloseButton: frame.closeButton
        idTutorialGetIdButton: getId
        getIdUri: "exchange/pay-id"

        PopupFrame {
            id: frame
            title: qsTrId("Exchange/HelpTitle")
            emoji: "🔎"
            accent: Theme.info
            closable: true
            popsIn: false

            Repeater {
                model: 3

                RowLayout {
                    id: step

                    required property int index

                    spacing: Theme.gap

                    Ball { Layout.preferredWidth: 96; Layout.preferredHeight: 96; color: Theme.info; text: step.index + 1 }
                    BodyText { Layout.fillWidth: true; term: "Exchange/HelpStep" + (step.index + 1); horizontalAlignment: Text.AlignLeft }
                }
            }
            SlabButton { id: getId; objectName: "GetId"; Layout.fillWidth: true; term: "Exchange/GetId" }
        }
    }
}
