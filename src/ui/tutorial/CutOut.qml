import QtQuick
import Zinto.Ui

CutOutBase {
    id: root

    property color color: Theme.shade
    property real radius: Theme.radius
    property bool showsHand: false
    readonly property real reach: 2 * Math.max(width, height)

    anchors.fill: parent

    // The shade is the border of a rectangle around the hole.
    Rectangle {
        x: root.hole.x - root.reach
        y: root.hole.y - root.reach
        width: root.hole.width + 2 * root.reach
        height: root.hole.height + 2 * root.reach
        radius: root.reach + Math.min(root.radius, root.hole.width / 2, root.hole.height / 2)
        color: "transparent"
        border.width: root.reach
        border.color: root.color
    }

    Rectangle {
        x: root.hole.x
        y: root.hole.y
        width: root.hole.width
        height: root.hole.height
        visible: width > 0
        radius: root.radius
        color: "transparent"
        border.width: 6
        border.color: Theme.token
    }

    TutorialHand {
        objectName: "Hand"
        x: root.hole.x + root.hole.width * 0.6
        y: root.hole.y + root.hole.height * 0.6
        visible: root.showsHand && root.hole.width > 0
        isMirrored: x + 150 > root.width
    }
}
