import QtQuick
import Zinto.Engine
import Zinto.Probe

ProbeGame {
    objectName: "ProbeGame"
    anchors.fill: parent

    WarmUp { parts: 3 }
}
