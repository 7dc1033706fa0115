import QtQuick
import Zinto.Platform
import Zinto.Ui

// The look of a booster button: its picture on a slab, its fee, and its lock.
Item {
    id: root

    required property BaseBoosterButton button
    // Another booster's picture and colour, for a button that changes its face.
    property BoosterData look: button.boosterData
    property bool showsFee: button.fee !== "" && !button.isLocked
    // How long the picture takes to grow back when the lock has gone.
    property int iconGrowTime: 200
    readonly property bool lit: button.isUsable || button.isUnlocking
    readonly property alias icon: icon
    readonly property alias feeTag: feeTag
    default property alias content: slab.content

    anchors.fill: parent

    Slab {
        id: slab
        anchors.fill: parent
        isCached: true
        color: !root.look ? Theme.disabled : root.lit ? root.look.activatedBoosterContainerColor : root.look.deactivatedBoosterContainerColor
        Behavior on color { ColorAnimation { duration: 160 } }

        Shine { playing: root.button.isUsable; strength: 0.22; restTime: 4200 }

        Picture {
            id: icon

            readonly property bool hasDimPicture: root.look !== null && String(root.look.deactivatedBoosterSprite) !== ""

            objectName: "Icon"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: root.showsFee ? 4 : 0
            width: Math.min(root.width, root.height) * 0.68
            height: width
            source: !root.look ? "" : !root.lit && hasDimPicture ? root.look.deactivatedBoosterSprite : root.look.activatedBoosterSprite
            opacity: root.lit || hasDimPicture ? 1 : 0.4
            scale: root.button.isLocked ? 0 : 1
            Behavior on scale { NumberAnimation { duration: root.iconGrowTime; easing.type: Easing.OutBack } }
        }

        Icon {
            id: lock
            objectName: "Lock"
            anchors.centerIn: parent
            visible: root.button.isLocked
            name: "lock"
            size: icon.width * 0.72
            color: root.button.isUnlocking ? "white" : Theme.quiet
        }

        Burst { id: sparks; anchors.centerIn: parent; color: Theme.token; count: 16; speed: 460; life: 600 }
    }

    Well {
        id: feeTag
        objectName: "Fee"
        x: root.width - width + 14
        y: -height / 2
        width: price.width + 28
        height: 56
        border.width: 2
        border.color: Theme.panel
        scale: root.showsFee ? 1 : 0
        Behavior on scale { NumberAnimation { duration: 240; easing.type: Easing.OutCubic } }

        Amount { id: price; x: 6; anchors.verticalCenter: parent.verticalCenter; size: 38; text: root.button.fee; color: root.lit ? "white" : Theme.quiet }
    }

    // Leaving the state puts the lock back as it was.
    states: State {
        name: "opened"
        when: root.button.isUnlocking
        PropertyChanges { target: lock; scale: 1.8; opacity: 0; rotation: 0 }
    }

    transitions: Transition {
        to: "opened"

        SequentialAnimation {
            NumberAnimation { target: lock; property: "rotation"; to: -18; duration: 60 }
            NumberAnimation { target: lock; property: "rotation"; to: 18; duration: 90 }
            NumberAnimation { target: lock; property: "rotation"; to: -14; duration: 90 }
            NumberAnimation { target: lock; property: "rotation"; to: 0; duration: 60 }
            ScriptAction { script: sparks.play() }
            NumberAnimation { target: lock; properties: "scale,opacity"; duration: 200; easing.type: Easing.InQuad }
        }
    }
}
