import QtQuick
import Zinto.Ui

Slab {
    id: root

    property int groupSize
    readonly property alias show: show

    objectName: "GroupBanner"
    x: 170
    y: 20
    width: 560
    height: 140
    visible: show.running
    color: Theme.pink
    transform: Scale { id: stretch; origin.x: root.width / 2 }

    Label { anchors.fill: parent; anchors.margins: 16; term: "Wordblock/GroupBanner"; args: [root.groupSize]; size: 84 }
    SequentialAnimation {
        id: show

        NumberAnimation { target: stretch; property: "xScale"; from: 0; to: 1; duration: 250; easing.type: Easing.OutBack }
        PauseAnimation { duration: 700 }
        NumberAnimation { target: stretch; property: "xScale"; to: 0; duration: 250; easing.type: Easing.InBack }
    }
}
