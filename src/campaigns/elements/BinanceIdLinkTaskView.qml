import QtQuick
import Zinto.Campaigns
import Zinto.Ui

BinanceIdLinkTask {
    id: root
    width: row.width
    height: row.height
    parts: row
    payIdField: field
    getPayIdButton: getPayId

    TaskRow {
        id: row
        task: root
        produceTerm: "campaigns/LinkPayId"
        claimsHint: true

        Item {
            // The field's two places are measured from the top of the row to its own middle.
            readonly property real above: 184 + field.height / 2

            width: parent.width
            height: 1035.149 - above + field.height

            Column {
                width: parent.width
                spacing: Theme.gap
                opacity: root.isFieldRaised ? 0.15 : 1

                NoteBox { tone: Theme.orange; term: "campaigns/PayIdInfo" }
                PhoneClip { steps: "campaigns/PayIdStep"; emojis: ["👛", "🪪", "📋"] }
                SlabButton { id: getPayId; objectName: "GetPayId"; width: parent.width; height: Theme.touch; color: Theme.accent; size: 44; term: "campaigns/GetPayId" }
            }
            TextField {
                id: field
                objectName: "PayId"
                y: (root.isFieldRaised ? 292 : 1035.149) - parent.above
                width: parent.width
                placeholderTerm: "campaigns/PayId"
                inputMethodHints: Qt.ImhDigitsOnly
                maximumLength: 20

                Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
            }
        }
    }
}
