import QtQuick

// Slowly turning rays behind a prize.
Icon {
    id: root

    property bool turns: true

    shape: "qrc:/qt/qml/Zinto/Ui/art/rays.svg"
    color: Theme.token
    size: 800

    NumberAnimation on rotation { from: 0; to: 360; duration: 24000; loops: Animation.Infinite; running: root.visible && root.turns }
}
