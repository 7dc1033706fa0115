import QtQuick
import Zinto.Ui

Panel {
    id: root

    required property var row

    width: ListView.view ? ListView.view.width : 0
    height: 144
    radius: Theme.smallRadius

    Emoji { x: 20; width: 110; height: parent.height; text: root.row.icon; size: 72 }
    Label { x: 146; y: 18; width: parent.width - 420; term: root.row.typeTerm; size: 44; horizontalAlignment: Text.AlignLeft }
    BodyText { x: 146; y: 76; text: root.row.time; size: Theme.captionSize; color: Theme.quiet }
    Amount {
        anchors.right: parent.right
        anchors.rightMargin: 30
        anchors.verticalCenter: parent.verticalCenter
        currency: "money"
        text: root.row.amount
        color: root.row.amount.startsWith("-") ? Theme.danger : Theme.money
    }
}
