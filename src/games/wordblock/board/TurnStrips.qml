import QtQuick
import Zinto.Ui

// The strips that turn a word. Those that would turn the one in hand light up.
Item {
    id: root

    property bool turnsUp
    property bool turnsFlat

    component Strip: Rectangle {
        property bool isLit

        radius: 24
        color: Qt.alpha(Theme.token, 0.3)
        border.width: 3
        border.color: Theme.token
        opacity: isLit ? 1 : 0.3

        Behavior on opacity { NumberAnimation { duration: 200 } }

        Icon { anchors.centerIn: parent; size: 44; shape: "qrc:/qt/qml/Zinto/Ui/art/icons/refresh.svg" }
    }

    Strip { x: -82; width: 52; height: 900; isLit: root.turnsUp }
    Strip { x: 930; width: 52; height: 900; isLit: root.turnsUp }
    Strip { y: 944; width: 900; height: 52; isLit: root.turnsFlat }
}
