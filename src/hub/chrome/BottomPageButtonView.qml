import QtQuick
import Zinto.Hub
import Zinto.Ui

BottomPageButton {
    id: root
    property real rise: selected ? 1 : 0
    objectName: page
    width: 210
    height: Theme.bottomBarHeight
    selectedStrokeIconRect: outline

    Behavior on rise { NumberAnimation { duration: 280; easing.type: Easing.OutBack } }

    Item { id: outline; anchors.fill: parent; anchors.margins: 6; anchors.topMargin: 16 }

    Slab {
        x: 4
        y: 30 - 44 * root.rise
        width: root.width - 2 * x
        height: 204
        visible: opacity > 0
        opacity: root.rise
    }

    Glow { anchors.centerIn: icon; size: 220; visible: root.highlighted }

    Item {
        id: icon
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28 - 28 * root.rise
        width: 120
        height: 120
        scale: 0.76 + 0.24 * root.rise

        Picture {
            id: picture
            anchors.fill: parent
            source: "art/tabs/" + root.page + ".svg"

            SequentialAnimation on scale {
                running: root.visible && root.highlighted
                loops: Animation.Infinite
                alwaysRunToEnd: true

                NumberAnimation { to: 1.2; duration: 400; easing.type: Easing.OutQuad }
                NumberAnimation { to: 1; duration: 400; easing.type: Easing.InQuad }
            }
        }
    }

    Label {
        x: 16
        y: 142 - 22 * root.rise
        width: root.width - 2 * x
        height: 46
        term: "Tabs/" + root.page
        size: 34
        color: root.selected ? "white" : Theme.quiet
    }
}
