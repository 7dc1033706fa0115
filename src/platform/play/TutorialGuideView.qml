import QtQuick
import Zinto.Platform
import Zinto.Ui

TutorialGuide {
    id: root

    readonly property alias bubble: bubble
    readonly property rect hole: shade.hole
    readonly property bool hasHole: hole.width > 0
    readonly property bool drags: dragFrom !== dragTo
    // The bubble goes to the side with more room.
    readonly property bool isBelow: hole.y + hole.height / 2 < height / 2

    objectName: "Tutorial"
    anchors.fill: parent
    visible: false
    cutOut: shade
    entrance: NumberAnimation { target: bubble; property: "scale"; from: 0.6; to: 1; duration: 260; easing.type: Easing.OutBack }

    CutOut {
        id: shade
        opacity: root.isShaded ? 1 : 0
        enabled: root.isShaded
        color: Qt.alpha(Theme.shade, 0.72)
    }

    Bubble {
        id: bubble

        readonly property real wantedY: !root.hasHole ? (root.height - height) / 2
                                      : root.isBelow ? root.hole.y + root.hole.height + (hand.visible ? 130 : 56)
                                      : root.hole.y - height - 56

        objectName: "Bubble"
        x: root.hasHole ? Math.max(Theme.margin, Math.min(root.width - width - Theme.margin, root.hole.x + (root.hole.width - width) / 2))
                        : (root.width - width) / 2
        y: Math.max(Theme.margin, Math.min(root.height - height - Theme.margin, wantedY))
        visible: root.term !== ""
        term: root.term
        args: Array.from(root.args)
        tailEdge: !root.hasHole ? 0 : root.isBelow ? Qt.TopEdge : Qt.BottomEdge
        tailX: Math.max(80, Math.min(width - 80, root.hole.x + root.hole.width / 2 - x))
    }

    TapHint {
        anchors.horizontalCenter: bubble.horizontalCenter
        y: root.hasHole && !root.isBelow ? bubble.y - height - Theme.gap : bubble.y + bubble.height + Theme.gap
        visible: root.waitsForTap
        term: "Play/TapToContinue"
        size: 36
    }

    TutorialHand {
        id: hand

        property real along

        objectName: "Hand"
        x: root.drags ? root.dragFrom.x + (root.dragTo.x - root.dragFrom.x) * along : root.hole.x + root.hole.width * 0.56
        y: root.drags ? root.dragFrom.y + (root.dragTo.y - root.dragFrom.y) * along : root.hole.y + root.hole.height * 0.5
        visible: root.showsHand && (root.hasHole || root.drags)
        taps: !root.drags
        // Decided for the whole drag, so that it does not flip on the way.
        isMirrored: (root.drags ? Math.max(root.dragFrom.x, root.dragTo.x) : x) + 150 > root.width

        SequentialAnimation on along {
            running: hand.visible && root.drags
            loops: Animation.Infinite
            PropertyAction { value: 0 }
            PauseAnimation { duration: 300 }
            NumberAnimation { to: 1; duration: 1000; easing.type: Easing.InOutQuad }
            PauseAnimation { duration: 400 }
        }
    }
}
