pragma ComponentBehavior: Bound

import QtQuick
import Zinto.Wordblock

Word {
    id: root

    // By the size of the group, from two words up; a larger group takes the last.
    readonly property list<color> glowColours: ["#3dff9a", "#3db8ff", "#f04fd8", "#ff6a2d"]
    readonly property real placeWordTime: 180
    readonly property real shakeInterval: isShaking ? 0 : 1200
    readonly property real shakeStrength: 7
    property real glow
    // Runs from 0 to 1 through one shake, which fades out as it goes.
    property real shake

    objectName: isOnBoard ? "Placed" : "Candidate"

    // Each join starts the glow and the shake of the whole group over.
    onGroupSizeChanged: {
        if (glowing.running) glowing.restart()
        if (shaking.running) shaking.restart()
    }

    SequentialAnimation on glow {
        id: glowing
        running: root.visible && root.groupSize > 1
        loops: Animation.Infinite

        NumberAnimation { from: 0; to: 140 / 255; duration: 1000 }
        NumberAnimation { to: 0; duration: 1000 }
    }
    SequentialAnimation on shake {
        id: shaking
        running: root.visible && !root.isFinished && (root.isShaking || root.groupSize > 1)
        loops: Animation.Infinite

        PropertyAction { value: 0 }
        PauseAnimation { duration: root.placeWordTime }
        NumberAnimation { from: 0; to: 1; duration: 1000 }
        PropertyAction { value: 0 }
        PauseAnimation { duration: root.shakeInterval }
    }

    // The letters stand beside every other word's, so that a placed letter draws by its own row among all of them.
    // They follow their word as if they lay inside it.
    Repeater {
        parent: root.parent
        model: root.text.length

        Letter {
            required property int index
            readonly property real offset: (index - (root.text.length - 1) / 2) * 100
            property real turn: root.isVertical ? 1 : 0
            // Ten swings a shake, each letter along its own line.
            readonly property real swing: root.shake > 0 ? root.shakeStrength * (1 - root.shake) * Math.sin(root.shake * 20 * Math.PI) : 0
            readonly property real heading: index * 1.27

            x: root.x + root.scale * (offset * (1 - turn) - width / 2 + swing * Math.cos(heading))
            y: root.y + root.scale * (offset * turn - height / 2 + swing * Math.sin(heading))
            z: root.isOnBoard ? root.letterOrders[index] ?? 0 : root.z
            scale: root.scale
            transformOrigin: Item.TopLeft
            opacity: root.opacity
            visible: root.visible && index >= root.explodedLetters
            letter: root.text.charAt(index)
            point: root.letterPoints[index] ?? 0
            isJoker: root.isJokerWord
            isFinished: root.isFinished
            glow: root.glow
            glowColor: root.glowColours[Math.max(0, Math.min(root.groupSize - 2, root.glowColours.length - 1))]

            Behavior on turn { NumberAnimation { duration: root.isReturning ? 300 : 250; easing.type: Easing.OutCubic } }
        }
    }
}
