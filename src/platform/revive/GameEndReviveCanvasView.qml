import QtQuick
import QtQuick.Layouts
import Zinto.Ads
import Zinto.Platform
import Zinto.Ui

GameEndReviveCanvas {
    id: root

    objectName: "Revive"
    anchors.fill: parent
    visible: false
    // A clock that runs out under the pause panel puts the offer over that.
    z: 1
    gameEndReviveZintoButton: tokens
    gameEndReviveRewardedButton: rewarded
    popUpCloseButton: frame.closeButton
    backCloseButton: decline

    opening: SequentialAnimation {
        PropertyAction { targets: [tokens, rewarded]; property: "scale"; value: 0 }
        NumberAnimation { target: frame.card; property: "scale"; from: 0; to: 1; duration: 400; easing.type: Easing.OutBack }
        ParallelAnimation {
            NumberAnimation { target: tokens; property: "scale"; to: 1; duration: 400; easing.type: Easing.InOutQuad }
            SequentialAnimation {
                PauseAnimation { duration: 200 }
                NumberAnimation { target: rewarded; property: "scale"; to: 1; duration: 400; easing.type: Easing.InOutQuad }
            }
        }
    }

    PopupFrame {
        id: frame
        title: qsTrId(root.isTimeOver ? "Revive/TimeTitle" : "Revive/FailTitle")
        emoji: root.isTimeOver ? "⏰" : "💔"
        accent: root.isTimeOver ? Theme.info : Theme.paper
        closable: true
        popsIn: false

        BodyText { objectName: "Info"; Layout.fillWidth: true; size: 44; term: root.infoTextKey }

        GameEndReviveZintoButton {
            id: tokens
            Layout.fillWidth: true
            implicitHeight: Theme.buttonHeight
            reviveWithZintoButton: pay

            SlabButton {
                id: pay
                objectName: "Tokens"
                anchors.fill: parent

                Row {
                    anchors.centerIn: parent
                    spacing: 36

                    Label { anchors.verticalCenter: parent.verticalCenter; size: 64; term: "Revive/PlayOn" }
                    Amount { objectName: "Fee"; anchors.verticalCenter: parent.verticalCenter; size: 64; text: tokens.fee }
                }
            }
        }

        GameEndReviveRewardedButton {
            id: rewarded
            Layout.fillWidth: true
            implicitHeight: Theme.buttonHeight
            adsButton: watch

            AdButton { id: watch; objectName: "Rewarded"; anchors.fill: parent; showsSkipAds: rewarded.showsSkipAds }
        }

        // It comes with the offers, so that a tap meant for the game does not land on it.
        Button {
            id: decline
            objectName: "Decline"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: -20
            Layout.bottomMargin: -36
            implicitWidth: 520
            implicitHeight: Theme.touch
            scale: rewarded.scale

            BodyText { anchors.fill: parent; color: Theme.quiet; term: "Revive/Decline" }
        }
    }
}
