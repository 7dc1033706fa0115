import QtQuick
import Zinto.Ui
import Zinto.Wallet

ZiveDuvodAccountPage {
    id: root
    objectName: "AccountPage"
    anchors.fill: parent
    visible: false
    backButton: back
    nameSurnameInputField: holder
    ibanInputField: iban
    saveButton: save
    userInformationTickButton: tick
    userInformationButton: information
    expressButton: consent
    openAccountButton: openAccount

    component Caption: BodyText {
        x: 56
        color: Theme.quiet
    }
    component LegalLink: Button {
        property alias term: label.term

        y: 830
        width: 450
        height: Theme.touch

        Label { id: label; anchors.fill: parent; size: 38; color: Theme.info; font.underline: true }
    }

    WalletBackButton { id: back }
    Panel {
        id: form
        x: Theme.margin
        y: Theme.topBarHeight + 10
        width: parent.width - 2 * x
        height: 1190

        Picture { x: 50; y: 40; width: 140; height: 140; source: "art/bank.svg" }
        Label { x: 220; y: 40; width: 730; height: 140; term: "Bank/Title"; size: 64; horizontalAlignment: Text.AlignLeft }
        Caption { y: 210; term: "Bank/Name" }
        TextField { id: holder; objectName: "Name"; x: 50; y: 272; width: 900; placeholderTerm: "Bank/NameHint" }
        Caption { y: 420; term: "Bank/Iban" }
        Label { x: 56; y: iban.y; height: iban.height; visible: root.showsCountry; text: "TR"; color: Theme.token }
        TextField {
            id: iban
            objectName: "Iban"
            x: root.showsCountry ? 126 : 50
            y: 482
            width: 950 - x
            placeholderTerm: "Bank/IbanHint"
            hasError: root.isIbanWrong
        }
        Caption { objectName: "Wrong"; y: 612; visible: root.isIbanWrong; term: "Bank/IbanWrong"; size: Theme.captionSize; color: Theme.danger }
        Button {
            id: tick
            objectName: "Tick"
            x: 50
            y: 690
            width: 900
            height: 130

            Well {
                anchors.verticalCenter: parent.verticalCenter
                width: 88
                height: 88
                radius: 22
                color: root.isTicked ? Theme.go : Theme.well
                border.width: 4
                border.color: root.isTicked ? Theme.go : Theme.accent

                Icon { anchors.centerIn: parent; name: "check"; visible: root.isTicked }
            }
            BodyText { x: 116; width: parent.width - x; height: parent.height; term: "Bank/Consent"; size: 36; horizontalAlignment: Text.AlignLeft }
        }
        LegalLink { id: information; objectName: "Information"; x: 50; term: "Bank/InformationText" }
        LegalLink { id: consent; objectName: "ConsentText"; x: 500; term: "Bank/ConsentText" }
        BusyButton { id: save; objectName: "Save"; x: 50; y: 974; width: 900; term: "Bank/Save"; isBusy: root.isSaving }
    }
    SlabButton {
        id: openAccount
        objectName: "OpenAccount"
        x: form.x
        y: form.y + form.height + 40
        width: form.width
        term: "Bank/OpenAccount"
        size: 52
        color: Theme.teal
    }
}
