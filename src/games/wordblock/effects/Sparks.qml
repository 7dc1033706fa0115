import QtQuick
import QtQuick.Particles
import Zinto.Engine

// One kind of particle, thrown from any point.
Item {
    id: root

    property url source: "qrc:/qt/qml/Zinto/Ui/art/sparkle.svg"
    property color color: "white"
    property int count: 8
    property real size: 50
    property real speed: 300
    property real gravity: 0
    property int life: 600

    function throwAt(at: point) {
        fading.restart()
        emitter.burst(count, at.x, at.y)
    }

    // A system that runs keeps the window drawing.
    Timer { id: fading; interval: root.life * 1.3 }
    ParticleSystem { id: particles; running: root.visible && fading.running }
    ImageParticle {
        system: particles
        visible: particles.running
        source: Qt.colorEqual(root.color, "white") ? root.source : Display.tinted(root.source, root.color)
        rotationVariation: 180
        rotationVelocityVariation: 240
    }
    Emitter {
        id: emitter

        system: particles
        enabled: false
        maximumEmitted: root.count * 40
        lifeSpan: root.life
        size: root.size
        endSize: root.size / 4
        velocity: AngleDirection { angleVariation: 180; magnitude: root.speed * 0.7; magnitudeVariation: root.speed * 0.3 }
        acceleration: PointDirection { y: root.gravity }
    }
}
