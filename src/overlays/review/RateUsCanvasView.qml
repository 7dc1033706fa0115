import QtQuick
import QtQuick.Layouts
import Zinto.Overlays
import Zinto.Ui

RateUsCanvas {
    id: root

    // From the question (0) to the answer (1).
    property real answered
    readonly property int shownReaction: Math.max(1, reaction)
    readonly property var faces: ["😕", "🙂", "😍"]

    objectName: "RateUs"
    anchors.fill: parent
    z: 1
    lowButton: low
    mediumButton: medium
    highButton: high
    closeButton: frame.closeButton
    rateUsOkButton: ok
    showAnswer: NumberAnimation { target: root; property: "answered"; from: 0; to: 1; duration: 500; easing.type: Easing.OutCubic }

    component Reaction: Button {
        id: reaction

        required property int level
        property alias face: face.text
        property alias color: slab.color

        width: 252
        height: 320

        Slab {
            id: slab
            anchors.fill: parent

            Emoji { id: face; anchors.horizontalCenter: parent.horizontalCenter; y: 36; size: 140 }
            Label { x: 16; y: 220; width: parent.width - 32; term: "RateUsReview" + reaction.level + "Text"; size: 44 }
        }
    }

    PopupFrame {
        id: frame
        emoji: root.reaction === 0 ? "⭐" : root.faces[root.shownReaction - 1]
        closable: true
        closeButton.scale: root.answered

        Item {
            Layout.fillWidth: true
            implicitHeight: question.height + (answer.height - question.height) * root.answered

            Column {
                id: question
                width: parent.width
                spacing: 48
                opacity: 1 - root.answered
                visible: opacity > 0

                Label { width: parent.width; term: "RateUsPopUpHeadline"; size: 72; wrapMode: Text.Wrap }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap

                    Reaction { id: low; objectName: "Low"; level: 1; face: root.faces[0]; color: Theme.muted }
                    Reaction { id: medium; objectName: "Medium"; level: 2; face: root.faces[1]; color: Theme.info }
                    Reaction { id: high; objectName: "High"; level: 3; face: root.faces[2]; color: Theme.go }
                }
            }

            Column {
                id: answer
                width: parent.width
                spacing: 36
                opacity: root.answered
                visible: root.reaction !== 0

                Label {
                    width: parent.width
                    visible: root.shownReaction < 3
                    term: "RateUsReview" + Math.min(2, root.shownReaction) + "FeedbackHeadline"
                    size: 72
                    wrapMode: Text.Wrap
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.shownReaction === 3
                    spacing: 16

                    Repeater { model: 5; Icon { name: "star"; size: 112; color: Theme.token } }
                }

                BodyText { width: parent.width; term: "RateUsReview" + root.shownReaction + "FeedbackText"; size: 44; color: Theme.paper }
                SlabButton { id: ok; objectName: "Rate"; width: parent.width; visible: root.shownReaction === 2; icon: "star"; term: "RateUsRateButtonText" }
            }
        }
    }
}
