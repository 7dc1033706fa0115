import QtQuick
import Zinto.Ui
import Zinto.Wallet

TransferButton {
    id: root
    // The warning has a row of its own below the button, so that it covers neither the button nor what follows.
    implicitHeight: Theme.buttonHeight + Theme.gap + limit.height
    button: transfer
    limitWarning: warn

    BusyButton { id: transfer; objectName: "Transfer"; width: parent.width; height: Theme.buttonHeight; term: "Wallet/Transfer"; isBusy: root.isLoading }
    Slab {
        id: limit
        objectName: "Limit"
        y: Theme.buttonHeight + Theme.gap
        width: parent.width
        height: 88
        radius: height / 2
        lip: 6
        opacity: 0
        color: Theme.danger

        Label { anchors.fill: parent; anchors.leftMargin: 30; anchors.rightMargin: 30; anchors.bottomMargin: 6; term: root.limitTerm; args: [root.minimum]; size: 42 }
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
