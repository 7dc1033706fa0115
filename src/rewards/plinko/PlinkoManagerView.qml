import QtQuick
import Zinto.Rewards
import Zinto.Ui

PlinkoManager {
    id: root

    objectName: "Plinko"
    anchors.fill: parent
    visible: false
    board: field
    tasksController: tasks
    boardTab: first
    tasksTab: second
    dailyTab: daily
    weeklyTab: weekly
    exitButton: exit

    Backdrop { Blocker {} }
    Label { x: 180; y: 40; width: 720; height: Theme.touch; term: "Plinko/Title"; size: 104; color: Theme.token }
    IconButton { id: exit; objectName: "Close"; x: 920; y: 40; visible: field.ballsInPlay === 0; icon: "close"; color: Theme.danger; radius: 60 }
    RewardTab { id: first; objectName: "BoardTab"; x: 40; y: 200; term: "Plinko/Title"; isSelected: field.visible }
    RewardTab { id: second; objectName: "TasksTab"; x: 552; y: 200; term: "Jackpot/TasksTab"; isSelected: tasks.visible }
    PlinkoBoardControllerView {
        id: field

        x: Theme.margin
        y: 356
    }
    PlinkoTasksController {
        id: tasks

        x: Theme.margin
        y: 356
        width: 1000
        height: root.height - y
        visible: false

        RewardTab { id: daily; x: 148; width: 340; term: "Plinko/Daily"; isSelected: !root.isWeeklyTab }
        RewardTab { id: weekly; x: 512; width: 340; term: "Plinko/Weekly"; isSelected: root.isWeeklyTab }
        TaskList { anchors.fill: parent; anchors.topMargin: 150; rows: tasks.rows; timerText: tasks.timerText; onPressed: index => tasks.press(index) }
    }
}
