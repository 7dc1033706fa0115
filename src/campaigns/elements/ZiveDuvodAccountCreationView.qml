import QtQuick
import Zinto.Campaigns

ZiveDuvodAccountCreation {
    id: root
    width: card.width
    height: card.height
    referralCode: "ZDBZINTO"
    goToButton: card.goToButton
    copyButton: card.copyButton
    copiedNote: card.copiedNote

    ReferralCard { id: card; task: root; code: root.referralCode }
}
