import QtQuick
import Zinto.Campaigns
import Zinto.Ui

BinanceFirstTradeTask {
    id: root
    width: row.width
    height: row.height
    parts: row
    statusButton: check

    TaskRow {
        id: row
        task: root
        produceTerm: "campaigns/Transfer"

        NoteBox { term: "campaigns/TransferInfo" }
        PhoneClip { steps: "campaigns/TransferStep"; emojis: ["💸", "🔁", "🎉"] }
        SlabButton { id: check; objectName: "Status"; width: parent.width; height: Theme.touch; visible: root.showsStatusButton; color: Theme.accent; size: 44; term: "MicrotaskCheckYourVerificationStatusKey" }
    }
}
