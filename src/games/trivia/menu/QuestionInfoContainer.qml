import QtQuick
import Zinto.Ui

Slab {
    id: root

    property int question
    property bool isPassingLevel
    property bool isShown

    objectName: "Counter"
    width: 420
    height: 116
    radius: 54
    lip: 9
    color: isPassingLevel ? Theme.token : Theme.accent
    opacity: isShown ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: root.isShown ? 300 : 100; easing.type: Easing.OutCubic } }

    Label {
        anchors.fill: parent
        text: root.question + ". " + qsTrId("TUQQuestionIndicatorText")
        size: 56
        color: root.isPassingLevel ? Theme.ink : "white"
    }
}
