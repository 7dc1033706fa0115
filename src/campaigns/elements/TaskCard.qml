import QtQuick
import Zinto.Campaigns
import Zinto.Ui

// The look of a single task. Its children lie between the texts and the button.
Item {
    id: root

    required property GenericSingleTask task
    readonly property alias goToButton: go
    readonly property bool isClaimable: task.status === BaseTaskElement.Claimable
    readonly property bool isClaimed: task.status === BaseTaskElement.Claimed
    default property alias extras: column.data

    objectName: "TaskCard"
    width: 1000
    height: go.y + go.height + 52

    Panel { anchors.fill: parent }
    Column {
        id: column
        x: 48
        y: 44
        width: root.width - 2 * x
        spacing: Theme.gap

        Label { width: parent.width; term: root.task.titleTerm; size: Theme.headingSize; color: Theme.token }
        BodyText { width: parent.width; term: root.task.secondTerm }
        BodyText { width: parent.width; term: root.task.thirdTerm; size: Theme.captionSize; color: Theme.quiet }
    }
    SlabButton {
        id: go
        objectName: root.isClaimable ? "Claim" : "Go"
        x: column.x
        y: column.y + column.height + 40
        width: column.width
        visible: root.isClaimable || root.task.status === BaseTaskElement.Produceable
        interactable: !root.task.isCelebrating
        color: root.isClaimable ? Theme.orange : Theme.go
        term: root.isClaimable ? "MicroTaskClaimKey" : "MicroTaskProduceableKey"
    }
    BodyText { anchors.fill: go; visible: root.task.status === BaseTaskElement.Locked; term: "campaigns/dependent_task_warning"; args: [root.task.dependencyOrder]; color: Theme.orange }
    Ball {
        objectName: "Tick"
        anchors.centerIn: go
        color: Theme.go
        scale: root.isClaimed ? 1 : 0

        Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

        Icon { anchors.centerIn: parent; name: "check"; size: 88 }
    }
    Dimmer { radius: Theme.radius; visible: root.task.isBusy; Spinner { anchors.centerIn: parent } }
}
