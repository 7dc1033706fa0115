pragma ComponentBehavior: Bound
import QtQuick
import Zinto.Ui

// Tasks that pay tickets, under the time that is left for them.
Item {
    id: root

    property alias rows: view.model
    property string timerText
    readonly property alias view: view

    signal pressed(int index)

    Well {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 620
        height: 90

        Row {
            anchors.centerIn: parent
            spacing: 18

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 48; color: Theme.quiet }
            Label { height: 90; term: "Jackpot/EndsIn"; size: 40; color: Theme.quiet }
            Label { objectName: "Timer"; width: 220; height: 90; text: root.timerText }
        }
    }
    List {
        id: view

        anchors.fill: parent
        anchors.topMargin: 120
        bottomMargin: Theme.margin

        delegate: Panel {
            id: task

            required property var row
            required property int index

            objectName: "Task" + row.id
            width: view.width
            height: 190

            Well {
                x: 20
                y: 20
                width: 142
                height: 142

                CurrencyIcon { x: 29; y: 4; size: 84; currency: "ticket" }
                Label { y: 80; width: 142; text: task.row.rewardText; size: 42 }
            }
            Label { x: 186; y: 24; width: task.width - 470; term: task.row.nameTerm; size: 44; horizontalAlignment: Text.AlignLeft }
            ProgressBar {
                x: 186
                y: 100
                width: task.width - 470
                height: 54
                value: task.row.fraction

                Label { anchors.fill: parent; text: task.row.progressText; size: 34 }
            }
            SlabButton {
                objectName: task.row.isClaimable ? "Claim" : "Play"
                x: task.width - 254
                y: 32
                width: 230
                height: Theme.touch
                visible: !task.row.isClaimed
                term: task.row.isClaimable ? "Rewards/Claim" : "Rewards/Play"
                color: task.row.isClaimable ? Theme.go : Theme.accent
                onClicked: root.pressed(task.index)
            }
            Icon { objectName: "Tick"; x: task.width - 184; y: 46; visible: task.row.isClaimed; name: "check"; size: 90; color: Theme.go }
        }
    }
}
