import QtQuick
import Zinto.Rewards
import Zinto.Ui

JackpotCanvas {
    id: root

    objectName: "Jackpot"
    anchors.fill: parent
    visible: false
    closeButton: close
    jackpotPageButton: drawTab
    tasksPageButton: tasksTab
    jackpotLeaderboardPage: draw
    tasksPage: tasks
    jackpotAnimation: reveal
    brightEffectButton: bright
    confetti: cheer
    opening: NumberAnimation { target: container; property: "scale"; from: 0; to: 1; duration: 350; easing.type: Easing.OutBack }
    closing: NumberAnimation { target: container; property: "scale"; to: 0; duration: 350; easing.type: Easing.InBack }

    Dimmer { opacity: Math.min(1, container.scale) }
    Backdrop {
        id: container

        Button {
            id: bright

            objectName: "Glow"
            anchors.fill: parent
            givesFeedback: false

            Glow { anchors.centerIn: parent; anchors.verticalCenterOffset: -420; size: 1500; color: Theme.pink; opacity: 0.55 }
            Rays { anchors.centerIn: parent; anchors.verticalCenterOffset: -420; size: 1700; color: Theme.token; opacity: 0.18 }
        }
        Label { x: 180; y: 40; width: 720; height: Theme.touch; term: "Jackpot/Title"; size: 104; color: Theme.token }
        IconButton { id: close; objectName: "Close"; x: 920; y: 40; icon: "close"; color: Theme.danger; radius: 60; greysOut: false }
        RewardTab { id: drawTab; objectName: "DrawTab"; x: 40; y: 200; term: "Jackpot/DrawTab"; isSelected: draw.visible; hasBadge: root.tickets > 0 }
        RewardTab { id: tasksTab; objectName: "TasksTab"; x: 552; y: 200; term: "Jackpot/TasksTab"; isSelected: tasks.visible; hasBadge: root.jackpotManager?.hasUnclaimedTasks ?? false }
        Item {
            x: Theme.margin
            y: 356
            width: 1000
            height: parent.height - y

            JackpotLeaderboardPageView { id: draw; anchors.fill: parent; tickets: root.tickets; spins: root.isSpinning; isRequesting: root.isRequesting }
            TasksPage {
                id: tasks

                objectName: "TasksPage"
                anchors.fill: parent
                visible: false
                list: rows.view
                claimOverlay: overlay

                TaskList {
                    id: rows

                    anchors.fill: parent
                    rows: tasks.rows
                    timerText: tasks.timerText
                    view.interactive: !tasks.isClaimOnBoarding
                    onPressed: index => tasks.press(index)
                }
                Spinner { anchors.centerIn: parent; visible: tasks.isLoading }
            }
        }
    }
    Confetti { id: cheer }
    JackpotClaimOverlayView { id: overlay }
    JackpotAnimationView { id: reveal }
}
