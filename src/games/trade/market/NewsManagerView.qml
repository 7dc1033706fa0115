import QtQuick
import Zinto.Trade
import Zinto.Ui

NewsManager {
    id: root

    required property var newsColors

    width: 1000
    height: 336
    defaultTextPos: Qt.point(6, -1)
    slideTopAmount: 1

    Well { anchors.fill: parent; radius: 36; color: "#80061026" }
    Label { width: parent.width; height: 160; term: "Trade/NewsDesk"; size: 52; color: "#406fa0" }

    NewsSlotView { newsColors: root.newsColors }
    NewsSlotView { newsColors: root.newsColors }
    NewsSlotView { newsColors: root.newsColors }

    Icon {
        y: 226
        name: "forward"
        size: 52
        opacity: root.isArrowActive ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 500 } }

        SequentialAnimation on x {
            running: root.isArrowActive && root.visible
            PauseAnimation { duration: 500 }
            SequentialAnimation {
                loops: Animation.Infinite
                NumberAnimation { from: 0; to: 16; duration: 1000; easing.type: Easing.OutQuad }
                NumberAnimation { to: 0; duration: 1000; easing.type: Easing.OutQuad }
            }
        }
    }
}
