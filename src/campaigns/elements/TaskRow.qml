import QtQuick
import Zinto.Campaigns
import Zinto.Ui

// The look of a row. Its children fold out below the heading, above the go button.
TaskRowParts {
    id: root

    required property GenericTask task
    property alias produceTerm: produce.term
    property alias producesHint: produceHint.isArmed
    property alias opensHint: openHint.isArmed
    property bool claimsHint: false
    property bool hasViewButton: true
    property bool shines: false
    readonly property bool isLocked: task.status === BaseTaskElement.Locked
    readonly property bool isClaimable: task.status === BaseTaskElement.Claimable
    readonly property bool isProduceable: task.status === BaseTaskElement.Produceable
    readonly property bool isClaimed: task.status === BaseTaskElement.Claimed
    readonly property bool isOpen: isProduceable && task.isDescriptionOpened
    default property alias details: details.data

    objectName: "Task" + task.order
    width: 1000
    height: 200 + fold.height
    claimButton: claim
    produceButton: produce
    viewButton: view

    Panel { anchors.fill: parent; color: root.isClaimable || root.isProduceable ? Theme.muted : Theme.panel; opacity: root.isLocked ? 0.6 : 1 }
    Shine { anchors.bottomMargin: 8; visible: root.shines; strength: 0.2 }
    Ball {
        x: 28
        y: 44
        width: 104
        color: root.isLocked ? Theme.disabled : root.isClaimed ? Theme.go : Theme.token

        Label { anchors.fill: parent; visible: !root.isClaimed; text: root.task.order; size: 58; color: root.isLocked ? Theme.quiet : Theme.ink }
        Icon {
            objectName: "Tick"
            anchors.centerIn: parent
            name: "check"
            scale: root.isClaimed ? 1 : 0

            Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutBack } }
        }
    }
    Column {
        x: 160
        y: (192 - height) / 2
        width: root.isClaimable ? 540 : 680

        BodyText {
            width: parent.width
            term: root.isLocked ? "campaigns/dependent_task_warning" : root.isClaimed ? "campaigns/claimed_task_text" : root.task.descriptionTerm
            args: [root.isLocked ? root.task.dependencyOrder : root.task.claimedAmount]
            size: 38
            lineHeight: 0.9
            horizontalAlignment: Text.AlignLeft
            color: root.isLocked ? Theme.quiet : "white"
        }
        Label {
            visible: !root.isClaimed
            text: root.task.isWheelReward ? qsTrId("campaigns/Campaings_Card_UpToText").replace("{0}", root.task.rewardAmount) : root.task.rewardAmount
            color: Qt.lighter(Theme.money, 1.2)
        }
    }
    Icon { x: 890; y: 64; visible: root.isLocked; name: "lock"; color: Theme.quiet }
    IconButton {
        id: view
        objectName: "View"
        x: 852
        y: 36
        visible: root.isProduceable && root.hasViewButton && !root.isOpen
        icon: "down"

        HandHint { id: openHint; isMirrored: true }
    }
    SlabButton {
        id: claim
        objectName: "Claim"
        x: 716
        y: 36
        width: 256
        height: Theme.touch
        visible: root.isClaimable
        interactable: !root.task.isCelebrating
        term: "MicroTaskClaimKey"

        Shine { radius: claim.radius }
        HandHint { isArmed: root.claimsHint && root.isClaimable; isMirrored: true }
    }
    Item {
        id: fold
        x: 32
        y: 184
        width: root.width - 2 * x
        height: root.isOpen ? produce.y + produce.height + 24 : 0
        visible: height > 0
        clip: unfolding.running

        Behavior on height { NumberAnimation { id: unfolding; duration: fold.height > 0 ? 200 : 400; easing.type: Easing.OutCubic } }

        Column { id: details; width: fold.width; spacing: Theme.gap }
        SlabButton {
            id: produce
            objectName: "Go"
            y: details.height > 0 ? details.height + Theme.gap : 0
            width: fold.width
            height: 140
            term: "MicroTaskProduceableKey"

            HandHint { id: produceHint }
        }
    }
    Dimmer { radius: Theme.radius; visible: root.task.isBusy; Spinner { anchors.centerIn: parent } }
}
