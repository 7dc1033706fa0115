import QtQuick
import Zinto.Platform
import Zinto.Ui

DuelLoadingCanvas {
    id: root

    objectName: "DuelLoading"
    anchors.fill: parent
    visible: false

    loadingAnimator: SequentialAnimation {
        PropertyAction { target: versus; property: "scale"; value: 0 }
        ScriptAction { script: root.OnRivalFindingStarted() }
        ParallelAnimation {
            NumberAnimation { target: user; property: "x"; from: -1500; to: -490; duration: 420; easing.type: Easing.OutBack }
            NumberAnimation { target: rival; property: "x"; from: 600; to: -410; duration: 420; easing.type: Easing.OutBack }
        }
        NumberAnimation { target: versus; property: "scale"; to: 1; duration: 280; easing.type: Easing.OutBack }
        PauseAnimation { duration: 1400 }
        ScriptAction { script: { root.OnRivalFound(); sparks.play() } }
        ParallelAnimation {
            NumberAnimation { target: rival; property: "scale"; from: 1.14; to: 1; duration: 360; easing.type: Easing.OutBack }
            NumberAnimation { target: versus; property: "scale"; from: 1.7; to: 1; duration: 360; easing.type: Easing.OutBack }
        }
        PauseAnimation { duration: 1040 }
        ScriptAction { script: root.OnLoadingCompleted() }
    }

    Backdrop {}
    Blocker {}

    Item {
        anchors.centerIn: parent

        Rays { anchors.centerIn: parent; size: 1700; color: root.isRivalFound ? Theme.token : Theme.accent; opacity: 0.45 }
        Icon { x: -width / 2; y: -820; name: "swords"; size: 130; color: Theme.token }
        Label { x: -width / 2; y: -680; width: 1000; size: 104; term: root.isRivalFound ? "DuelLoading/Found" : "DuelLoading/Searching" }

        DuelistCard {
            id: user
            objectName: "User"
            y: -420
            rotation: -4
            color: Qt.darker(Theme.info, 1.12)
            term: "DuelLoading/You"
            icon: root.userAvatarIcon
            name: root.userDisplayName
        }

        DuelistCard {
            id: rival
            objectName: "Rival"
            y: 80
            rotation: -4
            mirrored: true
            color: root.isRivalFound ? Theme.danger : Theme.muted
            term: "DuelLoading/Rival"
            icon: root.rivalAvatarIcon
            name: root.rivalDisplayName

            Spinner { x: rival.avatar.x - 16; y: rival.avatar.y - 16; width: 282; height: 282; thickness: 12; visible: !root.isRivalFound }
        }

        Burst { id: sparks; color: Theme.token; count: 36; speed: 1100; size: 72 }

        Ball {
            id: versus
            anchors.centerIn: parent
            width: 250
            color: Theme.token
            border.width: 10
            border.color: "white"

            Label { anchors.centerIn: parent; term: "DuelLoading/Versus"; size: 120; color: Theme.ink; rotation: -4 }
        }

        BodyText { x: -width / 2; y: 580; width: 720; size: 44; color: Theme.quiet; term: "DuelLoading/Hint" }
    }
}
