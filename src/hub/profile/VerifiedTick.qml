import QtQuick
import Zinto.Ui

Ball {
    id: root

    color: Theme.info

    Icon { anchors.centerIn: parent; name: "check"; size: root.width * 0.6 }
}
