import QtQuick
import Zinto.Ui

// An ad, struck out.
Ball {
    id: root

    width: 170
    color: Theme.paper
    border.width: width * 0.094
    border.color: Theme.danger

    Icon { anchors.centerIn: parent; name: "video"; size: root.width * 0.565; color: Theme.ink }
    Rectangle { anchors.centerIn: parent; width: root.width * 0.88; height: root.width * 0.082; rotation: -45; antialiasing: true; color: Theme.danger }
}
