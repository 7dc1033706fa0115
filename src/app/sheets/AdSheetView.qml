import QtQuick
import Zinto.App
import Zinto.Ui

AdSheet {
    id: root
    objectName: "AdSheet"

    anchors.fill: parent
    closeButton: close
    finishButton: finish
    creative: poster

    Blocker {}
    Backdrop { topColor: "#0f8fa8"; bottomColor: "#0a2350" }

    SimulatedBadge { x: Theme.margin; anchors.verticalCenter: close.verticalCenter; term: "Sheet/Ad/Badge"; size: 36 }

    IconButton {
        id: close
        objectName: "Close"
        x: root.width - width - Theme.margin
        y: Theme.margin
        icon: "close"
        color: Theme.muted
    }

    Button {
        id: poster
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -130
        width: 920
        height: 1080
        givesFeedback: false

        Rays { anchors.centerIn: drink; size: 980; opacity: 0.45 }

        Ball {
            id: drink
            anchors.horizontalCenter: parent.horizontalCenter
            y: 130
            width: 480
            color: Theme.token

            Emoji {
                anchors.centerIn: parent
                text: "🍋"
                size: 280

                SequentialAnimation on rotation {
                    loops: Animation.Infinite
                    running: root.visible
                    NumberAnimation { to: 10; duration: 800; easing.type: Easing.InOutSine }
                    NumberAnimation { to: -10; duration: 800; easing.type: Easing.InOutSine }
                }
            }
        }

        Label { y: 760; width: parent.width; term: "Sheet/Ad/Headline"; size: 112 }
        BodyText { y: 910; width: parent.width; term: "Sheet/Ad/Pitch"; size: 44; color: Theme.paper }
    }

    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 80
        anchors.horizontalCenter: parent.horizontalCenter
        width: 880
        spacing: 36

        BodyText {
            width: parent.width
            term: !root.isRewarded ? "Sheet/Ad/Break" : root.secondsLeft > 0 ? "Sheet/Ad/Stay" : "Sheet/Ad/Earned"
        }

        ProgressBar { width: parent.width; value: root.progress; fillColor: Theme.token }

        SlabButton {
            id: finish
            objectName: "Finish"
            width: parent.width
            interactable: root.secondsLeft === 0
            term: !interactable ? "Sheet/Ad/Wait" : root.isRewarded ? "Sheet/Ad/Collect" : "Sheet/Ad/Continue"
            args: [root.secondsLeft]
        }
    }
}
