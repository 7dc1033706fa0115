import QtQuick
import Zinto.Ui
import Zinto.Platform

DuelGamePlayButton {
    id: root

    implicitWidth: 480
    implicitHeight: Theme.buttonHeight
    playDuelButton: button

    SlabButton {
        id: button
        objectName: "DuelButton"
        anchors.fill: parent
        icon: root.isLocked ? "lock" : root.isEndScreen ? "refresh" : "swords"
        term: root.isEndScreen ? "Platform/Rematch" : "Platform/Duel"
        color: root.isLocked ? Theme.disabled : root.isEndScreen ? Theme.go : Theme.danger
        textColor: root.isLocked ? Theme.quiet : "white"
        greysOut: false
        givesFeedback: !root.isLocked

        PriceTag { visible: !root.isLocked; fee: root.fee }
    }
}
