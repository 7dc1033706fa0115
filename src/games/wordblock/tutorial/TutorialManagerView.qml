import QtQuick
import Zinto.Platform
import Zinto.Ui
import Zinto.Wordblock

TutorialManager {
    id: root

    anchors.fill: parent
    guide: guideView

    Icon {
        id: turnHint

        x: root.width - 190
        y: root.height / 2 - 180
        size: 170
        visible: root.showsTurnHint
        color: Theme.token
        shape: "qrc:/qt/qml/Zinto/Ui/art/icons/refresh.svg"

        NumberAnimation on rotation { from: 0; to: 360; duration: 3500; loops: Animation.Infinite; running: turnHint.visible }
    }
    TutorialGuideView { id: guideView }
    Slab {
        objectName: "Lesson"
        x: Theme.margin
        y: root.height / 2 - 780
        width: root.width - 2 * Theme.margin
        height: root.text === "" ? 130 : 210
        visible: root.headline !== ""
        color: Theme.paper

        Label { x: 30; y: 18; width: parent.width - 60; height: root.text === "" ? 84 : 60; term: root.headline; size: root.text === "" ? 72 : 52; color: Theme.accent }
        BodyText { x: 30; y: 76; width: parent.width - 60; height: 112; term: root.text; size: 38; color: Theme.ink }
    }
}
