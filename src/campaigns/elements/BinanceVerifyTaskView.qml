import QtQuick
import Zinto.Campaigns
import Zinto.Ui

BinanceVerifyTask {
    id: root
    width: row.width
    height: row.height
    parts: row
    alreadyUserButton: alreadyUser

    TaskRow {
        id: row
        task: root
        produceTerm: "campaigns/SignUp"
        shines: isProduceable && !isOpen
        producesHint: root.wantsProduceHint && isOpen
        opensHint: root.wantsOpenHint && !isOpen
        claimsHint: true

        NoteBox { term: "campaigns/ExchangeInfo" }
        SlabButton { id: alreadyUser; objectName: "AlreadyUser"; width: parent.width; height: Theme.touch; color: Theme.accent; size: 44; term: root.isSignUpPressed ? "MicrotaskCheckYourVerificationStatusKey" : "campaigns/AlreadyUser" }
    }
}
