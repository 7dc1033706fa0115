pragma ComponentBehavior: Bound

import QtQuick
import Zinto.Wordblock

Word {
    id: root

    // By the size of the group, from two words up.
    readonly property list<color> glowColours: ["#3dff9a", "#3db8ff", "#f04fd8", "#ff6a2d"]
    property real glow
    property real sway

    objectName: isOnBoard ? "Placed" : "Candidate"

    SequentialAnimation on glow {
        running: root.visible && root.groupSize > 1
        loops: Animation.Infinite

        NumberAnimation { from: 0.65; to: 0.95; duration: 1000 }
        NumberAnimation { to: 0.65; duration: 1000 }
    }
    SequentialAnimation on sway {
        running: root.visible && !root.isFinished && (root.isShaking || root.groupSize > 1)
        loops: Animation.Infinite

        PauseAnimation { duration: root.isShaking ? 20 : 1200 }
        NumberAnimation { to: 5; duration: 60 }
        NumberAnimation { to: 0; duration: 700; easing.type: Easing.OutElastic }
    }

    Repeater {
        model: root.text.length

        Letter {
            required property int index
            readonly property real offset: (index - (root.text.length - 1) / 2) * 100
            property real turn: root.isVertical ? 1 : 0

            x: offset * (1 - turn) - width / 2
            y: offset * turn - height / 2
            rotation: index % 2 ? root.sway : -root.sway
            visible: index >= root.explodedLetters
            letter: root.text.charAt(index)
            point: root.letterPoints[index] ?? 0
            isJoker: root.isJokerWord
            isFinished: root.isFinished
            glow: root.glow
            glowColor: root.glowColours[Math.max(0, Math.min(root.groupSize - 2, root.glowColours.length - 1))]

            Behavior on turn { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
        }
    }
}
