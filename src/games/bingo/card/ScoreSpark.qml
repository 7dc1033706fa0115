import QtQuick
import Zinto.Ui

// Flies from a daub to the score.
Item {
    Glow { anchors.centerIn: parent; size: 200 }

    Icon {
        anchors.centerIn: parent
        name: "star"
        size: 84
        color: Theme.token

        NumberAnimation on rotation { from: 0; to: 360; duration: 750 }
    }
}
