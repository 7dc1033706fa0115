import QtQuick
import QtQuick.Shapes
import Zinto.Ball
import Zinto.Ui

// The pitch drawn from the same table as its physics, seen by a camera that zooms and shakes.
PitchScene {
    id: root

    // The tutorial's shade goes between the pieces and the flippers lifted above it.
    default property alias overlay: overlayLayer.data

    objectName: "Pitch"
    anchors.fill: parent

    onBurst: (kind, place) => {
        const effect = { puff: puff, goal: goal, fail: fail, bumper: bumperBurst, spark: spark, portal: portalBurst,
                         nova: nova, obstacle: obstacleBurst, spider: spiderBurst, spawn: spawn, star: starBurst,
                         confetti: confettiBurst, ice: iceBurst, lightning: lightning, shield: shieldBurst }[kind]
        if (!effect) return
        effect.x = place.x
        effect.y = place.y
        effect.play()
    }

    Item {
        id: stage

        width: root.width
        height: root.height
        scale: root.zoom
        x: root.shake.x
        y: root.shake.y

        PitchMarkings { anchors.fill: parent; unit: root.unit; scene: root }

        Repeater {
            model: root.goals

            GoalNet {
                required property var modelData
                x: modelData.rect.x
                y: modelData.rect.y
                width: modelData.rect.width
                height: modelData.rect.height
                isOwn: modelData.kind === 3
            }
        }

        Repeater {
            model: root.canals

            Rectangle {
                required property var modelData
                x: modelData.rect.x
                y: modelData.rect.y
                width: modelData.rect.width
                height: modelData.rect.height
                radius: height / 2
                color: modelData.kind === 4 ? "#283db8ff" : "#28ffc53d"
                border.width: 4
                border.color: modelData.kind === 4 ? "#803db8ff" : "#80ffc53d"
            }
        }

        Repeater {
            model: root.walls

            Shape {
                required property var modelData
                anchors.fill: parent

                ShapePath {
                    strokeColor: "#f4efff"
                    strokeWidth: 14
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    joinStyle: ShapePath.RoundJoin
                    PathPolyline { path: modelData }
                }
            }
        }

        Repeater {
            model: root.triangles

            Shape {
                required property var modelData
                anchors.fill: parent

                ShapePath {
                    strokeColor: "#1b1147"
                    strokeWidth: 6
                    fillColor: Theme.teal
                    joinStyle: ShapePath.RoundJoin
                    PathPolyline { path: modelData }
                }
            }
        }

        Shape {
            anchors.fill: parent
            visible: root.showsLine

            ShapePath {
                strokeColor: "#ccffffff"
                strokeWidth: 10
                strokeStyle: ShapePath.DashLine
                dashPattern: [1.2, 1.2]
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathPolyline { path: root.trajectory }
            }
        }

        Picture {
            readonly property point head: root.trajectory.length > 0 ? root.trajectory[root.trajectory.length - 1] : Qt.point(0, 0)
            visible: root.showsLine
            x: head.x - width / 2
            y: head.y - height / 2
            width: 0.34 * root.unit
            height: width
            rotation: root.headRotation
            source: "art/pointer.svg"
        }

        Item {
            id: overlayLayer
            anchors.fill: parent
            z: 6
        }

        Repeater {
            model: root.looks

            PieceView { unit: root.unit }
        }

        Burst { id: puff; count: 8; size: 30; speed: 220; life: 350; gravity: 0; color: "#f4efff" }
        Burst { id: goal; count: 40; size: 70; speed: 900; color: Theme.token }
        Burst { id: fail; count: 24; size: 60; speed: 600; color: Theme.danger }
        Burst { id: bumperBurst; count: 14; size: 44; speed: 520; life: 450; gravity: 0; color: Theme.danger }
        Burst { id: spark; count: 10; size: 36; speed: 420; life: 380; gravity: 0; color: Theme.token }
        Burst { id: portalBurst; count: 18; size: 40; speed: 380; gravity: 0; color: Theme.info }
        Burst { id: nova; count: 12; size: 40; speed: 400; life: 420; gravity: 0; color: Theme.orange }
        Burst { id: obstacleBurst; count: 16; size: 44; speed: 600; color: Theme.orange }
        Burst { id: spiderBurst; count: 20; size: 50; speed: 420; gravity: 0; color: Theme.pink }
        Burst { id: spawn; count: 10; size: 34; speed: 260; life: 400; gravity: 0; color: "#fff3c4" }
        Burst { id: starBurst; count: 16; size: 44; speed: 460; life: 500; gravity: 0; color: Theme.token }
        Burst { id: confettiBurst; count: 50; size: 46; speed: 1000; source: "qrc:/qt/qml/Zinto/Ui/art/confetto.svg"; color: Theme.pink }
        Burst { id: iceBurst; count: 16; size: 40; speed: 500; color: "#bfe9ff" }
        Burst { id: lightning; count: 20; size: 50; speed: 600; gravity: 0; color: Theme.info }
        Burst { id: shieldBurst; count: 14; size: 44; speed: 300; gravity: -200; color: Theme.info }

        Burst {
            readonly property point at: root.unit > 0 ? root.place(0, 4.6) : Qt.point(0, 0)
            x: at.x
            y: at.y
            rate: root.isRaining ? 30 : 0
            color: Theme.token
            size: 40
            angle: 90
            spread: 80
            speed: 300
        }
    }
}
