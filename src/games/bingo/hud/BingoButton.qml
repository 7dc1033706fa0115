import QtQuick
import Zinto.Ui

// Lit while there are lines to claim.
SlabButton {
    id: root

    property int lines

    function celebrate() { sparks.play() }

    objectName: "Claim"
    width: 500
    height: 180
    size: 96
    color: Theme.orange
    term: "Bingo/Claim"

    onLinesChanged: if (lines > 0) {
        count.text = "x" + lines
        pop.restart()
    }

    Shine { playing: root.interactable; restTime: 500 }
    Burst { anchors.fill: parent; color: Theme.token; rate: root.interactable ? 10 : 0; speed: 200; gravity: 0 }
    Burst { id: sparks; anchors.centerIn: parent; color: Theme.token; count: 36; speed: 900 }

    Badge {
        id: count
        objectName: "Count"
        x: root.width - width + 16
        y: -30
        size: 48
        scale: root.lines > 0 ? 1 : 0

        Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutBack } }

        SequentialAnimation on rotation {
            id: pop
            running: false
            NumberAnimation { to: 18; duration: 250 }
            NumberAnimation { to: 0; duration: 500; easing.type: Easing.OutBounce }
        }
    }
}
