import QtQuick
import Zinto.Ui
import Zinto.Wordblock

Cell {
    id: root

    property bool isDark

    width: 100
    height: 100
    z: isConditionalRewardCell ? 1 : 0

    Rectangle {
        x: 3
        y: 3
        width: 94
        height: 94
        radius: 14
        scale: root.isNotPlaceable ? 0.73 : 1
        color: root.isHovered ? "#7af0c4" : root.isNotPlaceable ? "#3b2a20" : root.boostText !== "" ? "#1d6f5a" : root.isDark ? "#10474d" : "#145459"

        Label {
            anchors.fill: parent
            anchors.margins: 12
            visible: text !== ""
            text: root.boostText
            size: 34
            color: Theme.token
        }
    }
    Rectangle {
        id: pulse

        x: 3
        y: 3
        width: 94
        height: 94
        radius: 14
        visible: root.isPulsing
        color: "#7af0c4"

        SequentialAnimation on opacity {
            running: pulse.visible
            loops: Animation.Infinite

            NumberAnimation { from: 0.15; to: 0.8; duration: 600 }
            NumberAnimation { to: 0.15; duration: 600 }
        }
    }
}
