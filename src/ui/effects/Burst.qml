import QtQuick
import QtQuick.Particles
import Zinto.Engine

// Particles thrown from this item's centre by play(), or streaming from it while `rate` is above 0.
Item {
    id: root

    property url source: "qrc:/qt/qml/Zinto/Ui/art/sparkle.svg"
    // Any but white fills the picture's shape.
    property color color: "white"
    property int count: 24
    property real rate: 0
    property real size: 56
    property real endSize: size / 4
    property real speed: 520
    property real angle: -90
    property real spread: 180
    property real gravity: 500
    property int life: 800
    property real spin: 200

    // engine::Play and StopAnimation take it for an animation.
    readonly property bool running: fading.running

    function restart() { play() }

    function play() {
        fading.restart()
        emitter.burst(count)
    }

    function stop() {
        fading.stop()
    }

    onRateChanged: if (rate === 0) fading.restart()

    // A system that runs keeps the window drawing, so it stops when its last particle has gone.
    Timer { id: fading; interval: root.life * 1.3 }
    ParticleSystem { id: particles; running: root.visible && (root.rate > 0 || fading.running) }

    ImageParticle {
        system: particles
        visible: particles.running
        // Not `color`, which misses the particles that are thrown before the first one is drawn.
        source: Qt.colorEqual(root.color, "white") ? root.source : Display.tinted(root.source, root.color)
        rotationVariation: root.spin > 0 ? 180 : 0
        rotationVelocityVariation: root.spin
    }

    Emitter {
        id: emitter
        anchors.fill: parent
        system: particles
        enabled: root.rate > 0
        emitRate: Math.max(1, root.rate)
        maximumEmitted: Math.max(root.count * 3, root.rate * root.life / 700)
        lifeSpan: root.life
        lifeSpanVariation: root.life / 4
        size: root.size
        endSize: root.endSize
        sizeVariation: root.size / 4
        velocity: AngleDirection { angle: root.angle; angleVariation: root.spread; magnitude: root.speed * 0.7; magnitudeVariation: root.speed * 0.3 }
        acceleration: PointDirection { y: root.gravity }
    }
}
