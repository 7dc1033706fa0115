import QtQuick
import Zinto.Ui

RadialFill {
    id: root

    implicitWidth: 120
    implicitHeight: 120
    value: 0.3
    thickness: width / 8
    color: Theme.token
    trackColor: "#22ffffff"

    NumberAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite; running: root.visible }
}
