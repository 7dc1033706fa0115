import QtQuick
import QtQuick3D
import Zinto.Cube
import Zinto.Cube.Quick3D
import Zinto.Engine
import Zinto.Platform
import Zinto.Ui

TableScene {
    id: root

    readonly property real length: farZ + 0.6
    readonly property real middleZ: 0.6 - length / 2
    readonly property var faces: ["2", "4", "8", "16", "32", "64", "128", "256", "512", "1024", "2048", "obstacle", "dollar", "mergy"]
    // The cube that is a bomb, and the one in flight.
    property CubeLook bomb
    property CubeLook flying

    objectName: "Table"
    anchors.fill: parent
    labels: popups

    onBurst: (kind, place) => {
        const effect = {
            merge: merge, mergy: mergy, dollar: dollar, clean: clean, explosion: explosion,
            bombChoice: bombChoice, cleanerChoice: cleanerChoice
        }[kind]
        effect.x = place.x
        effect.y = place.y
        effect.play()
        if (kind === "explosion") shake.restart()
    }

    ShaderCompilerWarmUp {}

    // Before the game is shown its 3D scene is drawn once, a part a frame behind the loading screen, where a first frame
    // that made all its shaders and faces would stall it: the game without it, the empty view, the unlit table, the lit
    // one, each face alone, the bomb.
    WarmUp { id: warmUp; parts: root.faces.length + 5 }
    readonly property bool showsUnlit: warmUp.step < 0 || warmUp.step >= 2
    readonly property bool showsScene: warmUp.step < 0 || warmUp.step >= 1
    readonly property bool showsLit: warmUp.step < 0 || warmUp.step >= 3

    View3D {
        anchors.fill: parent
        visible: root.showsScene
        // Straight into the window: a texture in between costs too much without a graphics card.
        renderMode: View3D.Inline
        // Or it would take every press, and no touch would count as a drag.
        enabled: false
        environment: SceneEnvironment { backgroundMode: SceneEnvironment.Transparent }

        PerspectiveCamera {
            id: camera
            position: root.cameraPosition
            eulerRotation.x: root.cameraPitch
            fieldOfView: root.fieldOfView
            fieldOfViewOrientation: PerspectiveCamera.Horizontal
            clipNear: 1
            clipFar: 30
        }

        DirectionalLight { eulerRotation: Qt.vector3d(-65, -25, 0); brightness: 0.8; ambientColor: "#8c8c98" }

        RoundedCube { id: cubeShape }

        Node {
            objectName: "Tabletop"

            Block { position: Qt.vector3d(0, -0.1, root.middleZ); size: Qt.vector3d(2 * root.halfWidth, 0.2, root.length); color: "#1c2466"; isLit: false; visible: root.showsUnlit }
            Block { position: Qt.vector3d(0, 0, (0.6 - root.endLineZ) / 2); size: Qt.vector3d(2 * root.halfWidth, 0.004, 0.6 + root.endLineZ); color: "#2b3590"; isLit: false; visible: root.showsUnlit }
            Block { position: Qt.vector3d(0, 0, -root.endLineZ); size: Qt.vector3d(2 * root.halfWidth, 0.02, 0.05); color: root.isPileNear ? Theme.danger : "#dfe6ff"; isLit: false; visible: root.showsUnlit }
            Block { position: Qt.vector3d(0, 0.2, -root.farZ - 0.1); size: Qt.vector3d(2 * root.halfWidth + 0.28, 0.8, 0.2); color: "#5f8cff"; visible: root.showsLit }
            Block { visible: root.showsLit; position: root.pusherFront.plus(Qt.vector3d(0, 0.25, -(root.farZ + 0.1 + root.pusherFront.z) / 2)); size: Qt.vector3d(2 * root.halfWidth - 0.02, 0.5, root.farZ + 0.1 + root.pusherFront.z); color: Theme.token }

            Repeater3D {
                model: [-1, 1]

                Block {
                    required property int modelData

                    visible: root.showsLit
                    position: Qt.vector3d(modelData * (root.halfWidth + 0.07), 0.05, root.middleZ)
                    size: Qt.vector3d(0.14, 0.5, root.length)
                    color: "#5f8cff"
                }
            }

            Repeater3D {
                model: 4

                Block {
                    required property int index

                    position: Qt.vector3d((index - 1.5) * 0.52, 0, -(root.farZ + root.endLineZ) / 2)
                    size: Qt.vector3d(0.016, 0.004, root.farZ - root.endLineZ)
                    color: "#2b3590"
                    isLit: false
                    visible: root.showsUnlit
                }
            }
        }

        // The aim: dashes that thin out down the lane.
        Node {
            x: root.aimX
            visible: root.showsNavigator

            Repeater3D {
                model: 9

                Block {
                    required property int index

                    position: Qt.vector3d(0, 0.006, -0.65 - index * 0.34)
                    size: Qt.vector3d(0.075 - index * 0.006, 0.004, 0.18)
                    color: "#8fd8ff"
                    isLit: false
                }
            }
        }

        Block {
            readonly property vector3d head: root.flying ? root.flying.position : Qt.vector3d(0, 0, 0)

            visible: root.flying !== null && root.flying.hasTrail
            position: Qt.vector3d(head.x, 0.02, head.z / 2)
            size: Qt.vector3d(0.34, 0.004, Math.max(0.01, -head.z))
            color: "#4a63d8"
            isLit: false
        }

        Repeater3D {
            id: skins

            // Its count is the model's from the start; the skins themselves come as they are made.
            property int made
            readonly property bool isMade: count > 0 && made === count

            model: root.faces
            onObjectAdded: made++
            onObjectRemoved: made--

            Node {
                id: skin

                required property string modelData
                required property int index
                readonly property Item face: CubeFace { face: skin.modelData }
                readonly property Material material: DefaultMaterial {
                    diffuseMap: Texture { sourceItem: warmUp.step < 0 || warmUp.step >= skin.index + 4 ? skin.face : null }
                }
            }
        }

        Repeater3D {
            model: root.poolSize

            Model {
                required property int index
                readonly property CubeLook look: root.look(index)
                readonly property var skin: skins.isMade ? skins.objectAt(Math.max(0, root.faces.indexOf(look.face))) : null
                readonly property bool isBomb: look.face === "bomb"
                readonly property bool hasTrail: look.hasTrail

                objectName: "Cube"
                visible: look.face !== "" && !isBomb
                geometry: cubeShape
                materials: skin ? [skin.material] : []
                position: look.position
                rotation: look.rotation
                scale: Qt.vector3d(1, 1, 1).times(look.size * root.cubeSize)

                onIsBombChanged: root.bomb = isBomb ? look : null
                onHasTrailChanged: if (hasTrail) root.flying = look
            }
        }

        Repeater3D {
            model: root.faces.length

            Model {
                required property int index

                visible: warmUp.step === index + 4
                geometry: cubeShape
                materials: skins.isMade ? [skins.objectAt(index).material] : []
                position: Qt.vector3d(0, 0.5, -2)
                scale: Qt.vector3d(1, 1, 1).times(root.cubeSize)
            }
        }

        Node {
            visible: warmUp.step === root.faces.length + 4
            position: Qt.vector3d(0, 0.5, -2)

            Block { source: "#Sphere"; size: Qt.vector3d(0.54, 0.54, 0.54); color: "#e03a52" }
            Block { source: "#Cylinder"; y: 0.27; size: Qt.vector3d(0.17, 0.1, 0.17); color: Theme.token }
        }

        Node {
            id: bombModel

            property real size: root.bomb ? 1 : 0
            property real pulse

            visible: root.bomb !== null
            position: root.bomb ? root.bomb.position : Qt.vector3d(0, 0, 0)
            eulerRotation: Qt.vector3d(root.bomb && !root.bomb.isWaiting ? -30 : 0, 0, -root.bombTilt)
            scale: Qt.vector3d(1 + pulse, 1 - pulse, 1 + pulse).times(size)

            Behavior on size { NumberAnimation { duration: 600; easing.type: Easing.OutBack } }
            Behavior on eulerRotation { Vector3dAnimation { duration: 300 } }

            SequentialAnimation on pulse {
                running: bombModel.visible
                loops: Animation.Infinite
                NumberAnimation { to: 0.05; duration: 500; easing.type: Easing.InOutQuad }
                NumberAnimation { to: -0.05; duration: 500; easing.type: Easing.InOutQuad }
            }

            Block { source: "#Sphere"; size: Qt.vector3d(0.54, 0.54, 0.54); color: "#e03a52" }
            Block { source: "#Cylinder"; y: 0.27; size: Qt.vector3d(0.17, 0.1, 0.17); color: Theme.token }
            Block { source: "#Cylinder"; y: 0.37; size: Qt.vector3d(0.04, 0.16, 0.04); color: Theme.paper }
        }

        Node {
            id: cleaner

            property real size: root.showsCleaner ? 1 : 0

            visible: size > 0
            position: root.cleanerPosition
            scale: Qt.vector3d(size, size, size)

            Behavior on size { NumberAnimation { duration: 200 } }

            // A quarter turn a second while it waits, five times as fast on its way.
            FrameAnimation {
                running: cleaner.visible
                onTriggered: cleaner.eulerRotation.y += frameTime * (root.isSweeping ? 450 : 90)
            }

            Node {
                id: bob

                SequentialAnimation on y {
                    running: cleaner.visible && !root.isSweeping
                    loops: Animation.Infinite
                    onRunningChanged: if (!running) bob.y = 0
                    NumberAnimation { to: 0.12; duration: 1500; easing.type: Easing.OutSine }
                    NumberAnimation { to: 0; duration: 1500; easing.type: Easing.InSine }
                }

                Block { size: Qt.vector3d(0.6, 0.1, 0.14); color: "#3ff0dc" }
                Block { size: Qt.vector3d(0.14, 0.1, 0.6); color: "#3ff0dc" }
                Block { source: "#Sphere"; size: Qt.vector3d(0.26, 0.26, 0.26); color: "white" }
            }
        }
    }

    SequentialAnimation {
        id: shake

        NumberAnimation { target: camera; property: "eulerRotation.z"; to: 1.8; duration: 40 }
        NumberAnimation { target: camera; property: "eulerRotation.z"; to: 0; duration: 600; easing.type: Easing.OutElastic }
    }

    Burst {
        readonly property point place: root.placeOf(root.bomb ? root.bomb.position.plus(Qt.vector3d(0, 0.46, 0)) : root.cleanerPosition)

        x: place.x
        y: place.y
        rate: root.bomb || root.isSweeping ? 40 : 0
        color: Theme.token
        speed: 200
        life: 400
    }

    Burst { id: merge; count: 14; life: 550 }
    Burst { id: mergy; color: Theme.pink; size: 72 }
    Burst { id: dollar; color: Theme.money; size: 72 }
    Burst { id: clean; color: Theme.teal; count: 14 }
    Burst { id: explosion; color: Theme.orange; count: 50; size: 130; speed: 900 }
    Burst { id: bombChoice; color: Theme.orange; size: 72 }
    Burst { id: cleanerChoice; color: Theme.teal; size: 72 }
    ScorePopups { id: popups; anchors.fill: parent }
}
