import QtQuick
import Zinto.Ui
import Zinto.Wordsearch

MoneyIncreaseTextController {
    id: root

    property real lift

    width: 1
    height: 1
    offset: Qt.point(-21, 134)
    rise: ParallelAnimation {
        NumberAnimation { target: root; property: "lift"; from: 0; to: 12; duration: 300; easing.type: Easing.OutCubic }
        NumberAnimation { target: root; property: "scale"; to: 1; duration: 350; easing.type: Easing.OutQuart }
        SequentialAnimation {
            PauseAnimation { duration: 350 }
            NumberAnimation { target: root; property: "opacity"; to: 0; duration: 250; easing.type: Easing.InCubic }
        }
    }

    Label { objectName: "MoneyText"; x: -width / 2; y: -height / 2 - root.lift; text: root.text; size: 88; color: Theme.token; style: Text.Outline; styleColor: Theme.ink }
}
