import QtQuick
import Zinto.Ui

Ball {
    id: root

    // White, blue, yellow, orange, purple.
    property int ballType

    color: [Theme.paper, Theme.info, Theme.token, Theme.orange, "#b04dff"][ballType] ?? Theme.paper

    Rectangle { anchors.centerIn: parent; width: root.width * 0.56; height: width; radius: width / 2 }
    Icon { anchors.centerIn: parent; name: "star"; size: root.width * 0.4; color: Qt.darker(root.color, 1.25) }
}
