import QtQuick
import Zinto.Probe

ProbeGame {
    objectName: "ProbeGame"
    anchors.fill: parent
}
