import QtQuick
import Zinto.Campaigns
import Zinto.Ui

OkxVerifyTask {
    id: root
    width: row.width
    height: row.height + (success.visible ? success.height + 12 : 0)
    parts: row

    TaskRow {
        id: row
        task: root
        produceTerm: "campaigns/SignUp"

        NoteBox { term: "campaigns/SecondExchangeInfo" }
        SlabButton { width: parent.width; height: Theme.touch; color: Theme.accent; size: 44; term: root.isSignUpPressed ? "MicrotaskCheckYourVerificationStatusKey" : "campaigns/AlreadyUser" }
    }
    NoteBox { id: success; y: row.height + 12; visible: row.isClaimable; tone: Theme.go; term: "campaigns/Verified" }
}
