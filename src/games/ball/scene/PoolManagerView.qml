import QtQuick
import Zinto.Ball
import Zinto.Ui

// The templates of the pooled effects.
PoolManager {
    id: root

    anchors.fill: parent

    starSpawnEffect: Component { EffectBurst { count: 10; size: 34; speed: 260; life: 400; gravity: 0; color: "#fff3c4" } }
    goalExplosion: Component { EffectBurst { count: 40; size: 70; speed: 900; color: Theme.token } }
    starExplosion: Component { EffectBurst { count: 16; size: 44; speed: 460; life: 500; gravity: 0; color: Theme.token } }
    confettiBlast: Component { EffectBurst { count: 50; size: 46; speed: 1000; source: "qrc:/qt/qml/Zinto/Ui/art/confetto.svg"; color: Theme.pink } }
    goalEffect: Component { EffectBurst { count: 24; size: 90; speed: 700; life: 700; gravity: 0; color: Theme.go } }
    puffEffect: Component { EffectBurst { count: 8; size: 30; speed: 220; life: 350; gravity: 0; color: "#f4efff" } }
    smallNovaEffect: Component { EffectBurst { count: 12; size: 40; speed: 400; life: 420; gravity: 0; color: Theme.orange } }
    flipperHit: Component { EffectBurst { count: 10; size: 36; speed: 420; life: 380; gravity: 0; color: Theme.token } }
    rainEffect: Component { EffectBurst { streamRate: 30; color: Theme.token; size: 40; angle: 90; spread: 80; speed: 300 } }
    playerSpawnEffect: Component { EffectBurst { count: 10; size: 34; speed: 260; life: 400; gravity: 0; color: Theme.info } }
    bumperEffect: Component { EffectBurst { count: 14; size: 44; speed: 520; life: 450; gravity: 0; color: Theme.danger } }
    obstacleHitEffect: Component { EffectBurst { count: 16; size: 44; speed: 600; color: Theme.orange } }
    spiderSpawnEffect: Component { EffectBurst { count: 20; size: 50; speed: 420; gravity: 0; color: Theme.pink } }
    iceExplosion: Component { EffectBurst { count: 16; size: 40; speed: 500; color: "#bfe9ff" } }
    bigLightingExplosion: Component { EffectBurst { objectName: "BigLightning"; count: 30; size: 60; speed: 700; gravity: 0; color: Theme.info } }

    // A spark that streams its tail behind it on the way to the piece.
    lightningTrail: Component {
        EffectBurst {
            streamRate: 90
            pushToPoolTime: 0.8
            size: 44
            speed: 40
            life: 300
            gravity: 0
            color: Theme.info

            Rectangle { anchors.centerIn: parent; width: 36; height: 36; radius: 18; color: "#f4efff" }
        }
    }

    smallShield: Component {
        SmallShieldController {
            width: 90
            height: 90
            spriteRenderer: shieldSprite

            Picture { id: shieldSprite; anchors.fill: parent; source: "art/shield.svg" }
        }
    }

    shieldBooster: Component {
        ShieldBoosterController {
            width: 300
            height: 300
            scale: 0.3
            defaultPosition: Qt.point(0, -4.6)
            scaleAmount: 1.2
            scaleUpTime: 0.9

            Picture { anchors.fill: parent; source: "art/shield.svg" }
        }
    }

    // It counts the doubled time down on its ring, with a spark running round it.
    doubleReward: Component {
        DoubleRewardController {
            id: badge

            objectName: "DoubleBadge"
            width: 130
            height: 130
            spriteRenderer: x2
            trailEffect: spark
            trailPath: [Qt.point(0, -58), Qt.point(58, 0), Qt.point(0, 58), Qt.point(-58, 0), Qt.point(0, -58)]

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                visible: badge.isTiming
                color: "#a0150c3d"
                border.width: 8
                border.color: Theme.token
            }
            Rectangle {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottomMargin: 10
                width: (parent.width - 40) * badge.fill
                height: 14
                radius: 7
                visible: badge.isTiming
                color: Theme.token
            }
            Picture { id: x2; anchors.centerIn: parent; width: 90; height: 90; source: "art/double.svg" }
            Rectangle { id: spark; width: 22; height: 22; radius: 11; visible: badge.isTiming; color: "#fff3c4" }
            Burst {
                id: confetti
                anchors.centerIn: parent
                count: 30
                size: 36
                speed: 500
                source: "qrc:/qt/qml/Zinto/Ui/art/confetto.svg"
                color: Theme.token
            }

            onIsTimingChanged: if (isTiming) confetti.play()
        }
    }
}
