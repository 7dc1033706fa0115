import QtQuick
import QtQuick.Shapes
import Zinto.Ball
import Zinto.Platform
import Zinto.Ui

// The pitch drawn from the same table as its physics, seen by a camera that zooms and shakes.
PitchScene {
    id: root

    // The tutorial's shade goes between the pieces and the flippers lifted above it.
    default property alias overlay: overlayLayer.data
    // The game's score popups, which the pools name.
    required property ScorePopups scorePopups

    objectName: "Pitch"
    anchors.fill: parent

    pools: effects

    // The effects that the pools do not hold.
    onBurst: (kind, place) => {
        const effect = { fail: fail, spark: spark, portal: portalBurst, confetti: confettiBurst }[kind]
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

        Burst { id: fail; count: 24; size: 60; speed: 600; color: Theme.danger }
        Burst { id: spark; count: 10; size: 36; speed: 420; life: 380; gravity: 0; color: Theme.token }
        Burst { id: portalBurst; count: 18; size: 40; speed: 380; gravity: 0; color: Theme.info }
        Burst { id: confettiBurst; count: 50; size: 46; speed: 1000; source: "qrc:/qt/qml/Zinto/Ui/art/confetto.svg"; color: Theme.pink }

        PoolManagerView { id: effects; scene: root; scorePopups: root.scorePopups }
    }
}
