import QtQuick
import Zinto.Ball
import Zinto.Ui

// The goals of each side, painted on the pitch beside their goal.
Item {
    id: root

    required property PitchScene scene
    required property GameManager game

    anchors.fill: parent

    Repeater {
        model: [{ ally: true, x: 2.05, y: -3.1 }, { ally: false, x: 2.05, y: 5.05 }]

        Rectangle {
            id: counter

            required property var modelData
            readonly property point at: root.scene.unit > 0 ? root.scene.place(modelData.x, modelData.y) : Qt.point(0, 0)

            objectName: modelData.ally ? "AllyGoals" : "OpponentGoals"
            x: at.x - width / 2
            y: at.y - height / 2
            width: 150
            height: 110
            radius: 30
            color: "#a0150c3d"
            border.width: 5
            border.color: modelData.ally ? Theme.info : Theme.danger

            Label {
                anchors.fill: parent
                text: counter.modelData.ally ? root.game.allyGoals : root.game.opponentGoals
                size: 72
                color: "white"
            }

            Connections {
                target: root.game
                function onGoalPopsChanged() {
                    if (root.game.isAllyGoal === counter.modelData.ally) pop.restart()
                }
            }

            SequentialAnimation {
                id: pop
                NumberAnimation { target: counter; property: "scale"; to: 1.5; duration: 220; easing.type: Easing.OutBack }
                NumberAnimation { target: counter; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutBack }
            }
        }
    }
}
