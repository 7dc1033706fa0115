import QtQuick
import Zinto.Trade
import Zinto.Ui

BalanceDisplay {
    id: root

    property alias term: caption.term
    property alias picture: mark.source
    property real amountWidth: width - 148
    readonly property real textMoveAmount: 70
    readonly property color changeColor: changeSign > 0 ? Theme.go : changeSign < 0 ? Theme.danger : Theme.quiet

    height: 170
    floatUp: ParallelAnimation {
        NumberAnimation { target: floating; property: "y"; from: 70; to: 70 - root.textMoveAmount; duration: 500; easing.type: Easing.OutQuad }
        SequentialAnimation {
            NumberAnimation { target: floating; property: "opacity"; from: 0; to: 1; duration: 500 }
            PauseAnimation { duration: 1000 }
            NumberAnimation { target: floating; property: "opacity"; to: 0; duration: 250 }
        }
        SequentialAnimation {
            PropertyAction { target: flash; property: "visible"; value: root.changeSign !== 0 }
            PauseAnimation { duration: 500 }
            PropertyAction { target: flash; property: "visible"; value: false }
        }
    }

    Slab { anchors.fill: parent; color: "#16406b"; radius: 36; lip: 8; gloss: 0.06 }
    Rectangle { id: flash; width: root.width; height: root.height - 8; radius: 36; visible: false; color: Qt.alpha(root.changeColor, 0.25); border.width: 6; border.color: root.changeColor }
    Picture { id: mark; x: 20; y: 36; width: 92; height: 92 }
    Label { id: caption; x: 128; y: 16; width: 140; height: 48; size: 32; color: "#9cc4ea"; horizontalAlignment: Text.AlignLeft }

    Label {
        id: figure
        objectName: "Amount"
        x: 128
        y: 64
        width: root.amountWidth
        height: 84
        text: root.amount
        size: 64
        horizontalAlignment: Text.AlignLeft
        opacity: root.isDimmed ? 0.4 : 1
        Behavior on opacity { NumberAnimation { duration: 500 } }
    }

    Label { id: floating; objectName: "Change"; x: 270; width: root.width - x - 20; height: 76; text: root.change; size: 42; color: root.changeColor; horizontalAlignment: Text.AlignRight; opacity: 0 }
}
