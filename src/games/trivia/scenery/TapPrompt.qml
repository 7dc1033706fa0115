import QtQuick
import Zinto.Ui

Label {
    id: root

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 170
    term: "Trivia/TapToGoOn"
    size: Theme.headingSize

    SequentialAnimation on scale {
        running: root.visible
        loops: Animation.Infinite
        NumberAnimation { to: 1.08; duration: 600; easing.type: Easing.InOutSine }
        NumberAnimation { to: 1; duration: 600; easing.type: Easing.InOutSine }
    }
}
