import QtQuick
import Zinto.Platform
import Zinto.Ui

// One side of a duel's result. The winner rises above the other.
Item {
    id: root
    required property string avatar
    required property string name
    required property int score
    required property bool isWinner
    // From 0 to 1.
    required property real rise
    // The winner's full rise.
    required property real lift
    readonly property real raised: isWinner ? lift * rise : 0
    width: 420
    height: 760

    Rays { anchors.centerIn: portrait; size: 640; visible: root.isWinner; opacity: root.rise }

    Slab {
        x: 30
        y: 560 - root.raised
        width: root.width - 2 * x
        height: root.height - y
        radius: 36
        color: root.isWinner ? Theme.accent : Theme.panel

        Label { objectName: "Score"; x: 16; y: parent.height - 138; width: parent.width - 2 * x; height: 120; text: root.score; size: 92; color: root.isWinner ? Theme.token : Theme.quiet }
        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 76; name: "trophy"; size: 130; visible: root.isWinner; scale: root.rise; color: Theme.token }
    }

    Avatar {
        id: portrait
        anchors.horizontalCenter: parent.horizontalCenter
        y: 290 - root.raised
        size: 250
        icon: root.avatar
        ring: root.isWinner ? Theme.token : Theme.quiet

        Picture { x: 60; y: -104; width: 130; height: 130; source: "art/crown.svg"; visible: root.isWinner; scale: root.rise }
    }

    Slab {
        y: 520 - root.raised
        width: root.width
        height: 84
        radius: 42
        lip: 6
        color: root.isWinner ? Theme.token : Theme.muted

        Label { objectName: "Name"; anchors.fill: parent; anchors.leftMargin: 24; anchors.rightMargin: 24; text: root.name; size: 42; color: root.isWinner ? Theme.ink : "white" }
    }
}
