import QtQuick
import Zinto.Platform
import Zinto.Trivia
import Zinto.Ui

TriviaBoosterManager {
    id: root

    anchors.fill: parent
    unmaskButton: unmask

    spotlight: SequentialAnimation {
        PropertyAction { targets: [arrow, bubble]; property: "scale"; value: 0 }
        NumberAnimation { target: shade; property: "padding"; from: 900; to: 30; duration: 200; easing.type: Easing.OutQuad }
        ParallelAnimation {
            NumberAnimation { target: arrow; property: "scale"; to: 1; duration: 350; easing.type: Easing.OutQuad }
            NumberAnimation { target: bubble; property: "scale"; to: 1.25; duration: 350; easing.type: Easing.OutQuad }
        }
        NumberAnimation { target: bubble; property: "scale"; to: 1; duration: 200; easing.type: Easing.OutQuad }
    }

    // They rise and sink one after another.
    component Booster: BoosterButtonView {
        id: booster
        required property int turn
        required property bool isOut

        y: 300
        states: State { name: "out"; when: booster.isOut; PropertyChanges { target: booster; y: 0 } }
        transitions: [
            Transition {
                to: ""
                SequentialAnimation {
                    PauseAnimation { duration: 200 * booster.turn }
                    NumberAnimation { property: "y"; duration: 500; easing.type: Easing.OutQuad }
                }
            },
            Transition {
                from: ""
                SequentialAnimation {
                    PauseAnimation { duration: 100 * booster.turn }
                    NumberAnimation { property: "y"; to: -30; duration: 500; easing.type: Easing.OutQuad }
                    NumberAnimation { property: "y"; to: 0; duration: 250; easing.type: Easing.OutQuad }
                }
            }
        ]
    }

    BoosterBar {
        anchors.bottom: parent.bottom
        manager: root
        opacity: root.isOut ? 1 : 0
        enabled: root.isOut
        Behavior on opacity { NumberAnimation { duration: root.isOut ? 250 : 1000 } }

        Booster {
            turn: 0
            isOut: root.isOut
            boosterData: BoosterData {
                game: "tullik"; tier: 1; boosterInformation: "Trivia/ChangeQuestionInfo"
                boosterSound: "Trivia/boosterUse"; boosterLockSound: "Trivia/boosterLock"
                activatedBoosterSprite: Qt.resolvedUrl("art/change-question.svg"); activatedBoosterContainerColor: Theme.info
            }
        }

        Booster {
            turn: 1
            isOut: root.isOut
            boosterData: BoosterData {
                game: "tullik"; tier: 2; boosterInformation: "Trivia/CorrectAnswerInfo"
                boosterSound: "Trivia/boosterUse"; boosterLockSound: "Trivia/boosterLock"
                activatedBoosterSprite: Qt.resolvedUrl("art/correct-answer.svg"); activatedBoosterContainerColor: Theme.go
            }
        }

        Booster {
            turn: 2
            isOut: root.isOut
            boosterData: BoosterData {
                game: "tullik"; tier: 3; boosterInformation: "Trivia/FiftyFiftyInfo"
                boosterSound: "Trivia/boosterUse"; boosterLockSound: "Trivia/boosterLock"
                activatedBoosterSprite: Qt.resolvedUrl("art/fifty-fifty.svg"); activatedBoosterContainerColor: Theme.orange
            }
        }
    }

    CutOut {
        id: shade
        objectName: "BoosterLesson"
        visible: root.taughtButton !== null
        target: root.taughtButton
        letsThrough: false

        Bubble { id: bubble; anchors.horizontalCenter: parent.horizontalCenter; y: root.height - 470 - height; term: root.informationTerm }

        Icon {
            id: arrow
            property real bob
            x: shade.hole.x + (shade.hole.width - width) / 2
            y: root.height - 430 + bob
            name: "play"
            rotation: 90
            size: 130
            color: Theme.token

            SequentialAnimation on bob {
                running: shade.visible
                loops: Animation.Infinite
                NumberAnimation { to: 36; duration: 450; easing.type: Easing.InOutQuad }
                NumberAnimation { to: 0; duration: 450; easing.type: Easing.InOutQuad }
            }
        }

        Button { id: unmask; objectName: "Spotlight"; x: shade.hole.x; y: shade.hole.y; width: shade.hole.width; height: shade.hole.height; givesFeedback: false }
    }
}
