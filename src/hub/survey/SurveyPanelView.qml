import QtQuick
import QtQuick.Layouts
import Zinto.Hub
import Zinto.Ui

SurveyPanel {
    id: root

    property real unfolded: isQuestionOpen ? 1 : 0

    objectName: "Survey"
    anchors.fill: parent
    visible: false
    closeButton: frame.closeButton

    popIn: SequentialAnimation {
        NumberAnimation { target: frame.card; property: "scale"; from: 0; to: 1.1; duration: 250; easing.type: Easing.OutQuad }
        NumberAnimation { target: frame.card; property: "scale"; to: 1; duration: 250; easing.type: Easing.OutQuad }
    }
    popOut: SequentialAnimation {
        NumberAnimation { target: frame.card; property: "scale"; to: 1.1; duration: 125; easing.type: Easing.OutQuad }
        NumberAnimation { target: frame.card; property: "scale"; to: 0; duration: 250; easing.type: Easing.OutQuad }
    }

    Behavior on unfolded { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }

    PopupFrame {
        id: frame
        emoji: "📝"
        closable: true
        popsIn: false

        Item {
            Layout.fillWidth: true
            implicitHeight: Math.max(700, block.height)

            Spinner { anchors.centerIn: parent; visible: root.isLoading }

            Column {
                id: block
                width: parent.width
                spacing: 26
                transform: Scale { origin.x: block.width / 2; xScale: root.unfolded }

                Label { objectName: "Question"; width: parent.width; height: 190; text: root.questionText; size: Theme.headingSize; wrapMode: Text.Wrap }

                Repeater {
                    model: root.answerTexts

                    Button {
                        id: answer
                        required property string modelData
                        required property int index
                        readonly property bool isSelected: index === root.selectedAnswerIndex

                        objectName: "Answer"
                        width: block.width
                        height: 140
                        onClicked: root.PickSurveyAnswerAsync(index)

                        Slab {
                            anchors.fill: parent
                            color: answer.isSelected ? Theme.go : Theme.paper

                            Ball { x: 24; anchors.verticalCenter: parent.verticalCenter; width: 84; color: Theme.accent; Label { anchors.centerIn: parent; text: "abc"[answer.index] ?? "?" } }
                            BodyText { anchors.fill: parent; anchors.leftMargin: 136; text: answer.modelData; size: 44; color: Theme.ink; horizontalAlignment: Text.AlignLeft }
                        }
                    }
                }
            }
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 32
            spacing: 16

            Repeater {
                model: root.questionCount

                Rectangle {
                    required property int index
                    objectName: index === root.currentQuestionIndex ? "CurrentDot" : "Dot"
                    width: 32
                    height: 32
                    radius: 16
                    color: index === root.currentQuestionIndex ? Theme.token : Theme.muted
                    scale: index === root.currentQuestionIndex ? 1 : 0.7
                    Behavior on scale { NumberAnimation { duration: 200 } }
                }
            }
        }
    }
}
