import QtQuick
import Zinto.Ball
import Zinto.Ui

// The flipper lesson's shade, drawn between the pieces and the flippers that the lesson lifts above it.
Rectangle {
    id: root

    required property TutorialManager manager

    objectName: "TutorialShade"
    anchors.fill: parent
    color: Theme.shade
    visible: manager.showsTutorialUI && manager.screen >= 1 && manager.screen <= 3
}
