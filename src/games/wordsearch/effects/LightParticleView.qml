import QtQuick
import Zinto.Ui
import Zinto.Wordsearch

LightParticleController {
    id: root

    width: 1
    height: 1
    z: 15

    Glow { anchors.centerIn: parent; size: 170 }
    Icon {
        anchors.centerIn: parent
        size: 64
        shape: "qrc:/qt/qml/Zinto/Ui/art/sparkle.svg"

        RotationAnimation on rotation { running: root.visible; from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
    }
}
