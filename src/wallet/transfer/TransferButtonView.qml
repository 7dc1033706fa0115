import QtQuick
import Zinto.Ui
import Zinto.Wallet

TransferButton {
    id: root
    implicitHeight: Theme.buttonHeight
    button: transfer
    limitWarning: warn

    BusyButton { id: transfer; objectName: "Transfer"; anchors.fill: parent; term: "Wallet/Transfer"; isBusy: root.isLoading }
    Slab {
        id: limit
        objectName: "Limit"
        anchors.fill: parent
        opacity: 0
        color: Theme.danger

        Label { anchors.fill: parent; anchors.margins: 30; term: root.limitTerm; args: [root.minimum] }
    }
    ParallelAnimation {
        id: warn

        NumberAnimation { target: limit; property: "scale"; from: 0; to: 1; duration: 800; easing.type: Easing.OutCubic }
        SequentialAnimation {
            PropertyAction { target: limit; property: "opacity"; value: 1 }
            PauseAnimation { duration: 700 }
            NumberAnimation { target: limit; property: "opacity"; from: 1; to: 0; duration: 750; easing.type: Easing.OutCubic }
        }
    }
}
