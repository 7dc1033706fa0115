import QtQuick
import Zinto.Campaigns

ZiveDuvodEarnAsAgeTask {
    id: root
    width: card.width
    height: card.height
    referralCode: "EARNASYOUAGE"
    goToButton: card.goToButton
    copyButton: card.copyButton
    copiedNote: card.copiedNote

    ReferralCard { id: card; task: root; code: root.referralCode }
}
