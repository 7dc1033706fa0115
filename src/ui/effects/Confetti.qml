import QtQuick

// Fills its parent; play() fires confetti from both upper corners.
Item {
    id: root

    readonly property bool running: gold.running

    function restart() { play() }

    function play() {
        for (const cannon of [gold, green, red, blue])
            cannon.play()
    }

    function stop() {
        for (const cannon of [gold, green, red, blue])
            cannon.stop()
    }

    anchors.fill: parent

    component Cannon: Burst {
        y: 560
        source: "qrc:/qt/qml/Zinto/Ui/art/confetto.svg"
        count: 26
        size: 38
        endSize: 34
        speed: 1000
        spread: 28
        gravity: 720
        life: 2600
        spin: 420
    }

    Cannon { id: gold; angle: -64; color: Theme.token }
    Cannon { id: red; angle: -58; color: Theme.danger }
    Cannon { id: green; x: root.width; angle: -116; color: Theme.go }
    Cannon { id: blue; x: root.width; angle: -122; color: Theme.info }
}
