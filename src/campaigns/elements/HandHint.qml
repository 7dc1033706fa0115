import QtQuick
import Zinto.Ui

// Points at the middle of its parent, once it has been armed for a while. By the right edge, mirror it.
TutorialHand {
    id: root

    property bool isArmed
    property bool isDue

    objectName: "Hand"
    x: parent.width * 0.7
    y: parent.height * 0.55
    visible: isArmed && isDue
    onIsArmedChanged: isDue = false

    Timer { interval: 2500; running: root.isArmed && root.parent.visible && !root.isDue; onTriggered: root.isDue = true }
}
