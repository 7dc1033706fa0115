import QtQuick
import Zinto.Ui

// A number under its caption.
Well {
    id: root

    property alias term: caption.term
    property alias text: value.text
    property alias textColor: value.color
    readonly property alias label: value

    function pulse() { beat.restart() }

    implicitWidth: 380
    implicitHeight: 136

    BodyText { id: caption; y: 10; width: root.width; size: 28; color: Theme.quiet }
    Label { id: value; objectName: "Value"; x: 20; y: 44; width: root.width - 40; height: root.height - 52; size: 76 }

    SequentialAnimation {
        id: beat
        NumberAnimation { target: value; property: "scale"; to: 1.16; duration: 80; easing.type: Easing.OutQuad }
        NumberAnimation { target: value; property: "scale"; to: 1; duration: 180; easing.type: Easing.OutQuad }
    }
}
