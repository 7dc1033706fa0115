import QtQuick
import Zinto.Bingo
import Zinto.Platform
import Zinto.Ui

BoosterManager {
    id: root

    // The button and the balance lie in its bottom row.
    required property Item table
    required property Animation errorFlash
    readonly property list<url> pictures: [Qt.resolvedUrl("art/chooser.svg"), Qt.resolvedUrl("art/free-daub.svg"), Qt.resolvedUrl("art/double.svg")]
    readonly property list<color> colours: [Theme.info, Theme.teal, Theme.pink]

    anchors.fill: parent
    circle: boosterCircle
    chooser: numbers
    boosterButton: button
    tier1Data: BoosterData { game: "bingo"; tier: 1; boosterInformation: "Bingo/PickNumber"; activatedBoosterSprite: root.pictures[0]; activatedBoosterContainerColor: root.colours[0] }
    tier2Data: BoosterData { game: "bingo"; tier: 2; boosterInformation: "Bingo/FreeDaub"; activatedBoosterSprite: root.pictures[1]; activatedBoosterContainerColor: root.colours[1] }
    tier3Data: BoosterData { game: "bingo"; tier: 3; boosterInformation: "Bingo/DoubleScore"; activatedBoosterSprite: root.pictures[2]; activatedBoosterContainerColor: root.colours[2] }
    busyWarning: Flash { item: busy; rise: 500; hold: 1000; fall: 500 }

    balanceWarning: ParallelAnimation {
        ScriptAction { script: root.errorFlash.restart() }
        Flash { item: shortBalance; peak: 0.7; rise: 250; hold: 250; fall: 250 }
    }

    freeDaubBanner: SequentialAnimation {
        NumberAnimation { target: freeDaub; property: "scale"; to: 1; duration: 500; easing.type: Easing.OutBack }
        PauseAnimation { duration: 1000 }
        NumberAnimation { target: freeDaub; property: "scale"; to: 0; duration: 500; easing.type: Easing.InBack }
    }

    x2Banner: SequentialAnimation {
        PropertyAction { target: doubling; property: "x"; value: 50 }
        PropertyAction { target: doubling; property: "y"; value: 760 }
        NumberAnimation { target: doubling; property: "scale"; to: 1; duration: 500; easing.type: Easing.OutBack }

        ParallelAnimation {
            NumberAnimation { target: doubling; property: "scale"; to: 0; duration: 250 }
            NumberAnimation { target: doubling; property: "x"; to: 440; duration: 250 }
            NumberAnimation { target: doubling; property: "y"; to: 1430; duration: 250 }
        }
    }

    Item {
        x: root.table.x
        y: root.table.y
        width: root.table.width
        height: root.table.height

        BoosterButton {
            id: button

            // The circle's colours, before and after a daub reaches them.
            readonly property color boosterCircleDefaultColor: Theme.muted
            readonly property color boosterCircleReachedColor: Theme.token
            readonly property bool isStocked: boosterCircle.usableBoosterCount > 0

            objectName: "Booster"
            boosterData: root.tier2Data
            y: 1440
            width: 210
            height: 210
            interactable: button.isUsable

            Glow { anchors.centerIn: parent; size: 380; visible: button.isUsable }
            Well { anchors.fill: parent; radius: 105 }

            RadialFill {
                objectName: "Circle"
                anchors.fill: parent
                value: boosterCircle.percentage
                color: button.boosterCircleReachedColor
                trackColor: button.boosterCircleDefaultColor

                Behavior on value { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }
            }

            Ball { anchors.centerIn: parent; width: 164; color: button.isUsable ? root.colours[root.currentBoosterTier - 1] : Theme.disabled }
            Icon { anchors.centerIn: parent; name: "bolt"; size: 96; color: Theme.quiet; visible: !button.isStocked }

            Picture {
                anchors.centerIn: parent
                width: 112
                height: 112
                visible: button.isStocked && String(button.icon) !== ""
                opacity: button.isUsable ? 1 : 0.4
                source: button.icon
            }

            // Each daub towards the next booster lights one.
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -46
                spacing: 6

                Repeater {
                    model: 3

                    BoosterCircle {
                        required property int index

                        defaultColor: button.boosterCircleDefaultColor
                        reachedColor: button.boosterCircleReachedColor
                        reached: boosterCircle.index > index
                    }
                }
            }

            Badge { objectName: "Stock"; x: 152; size: 38; text: boosterCircle.usableBoosterCount; color: button.isStocked ? Theme.danger : Theme.muted }

            Well {
                x: 25
                y: 184
                width: 160
                height: 58
                scale: button.isFeePanelShown && button.fee !== "" ? 1 : 0

                Behavior on scale { NumberAnimation { duration: 500; easing.type: Easing.OutBack } }

                Rectangle { anchors.fill: parent; radius: 29; color: Theme.danger; opacity: shortBalance.opacity }
                Amount { anchors.centerIn: parent; size: 36; text: button.fee; opacity: button.isFeePanelDeactivated ? 0.5 : 1 }
            }
        }

        BalancePill {
            x: 775
            scale: root.isZintoAmountPanelShown ? 1 : 0
            y: 1600
            width: 225
            height: 70
            text: root.zintoAmountText

            Behavior on scale { NumberAnimation { duration: 500; easing.type: Easing.OutBack } }

            Rectangle { id: shortBalance; anchors.fill: parent; radius: 35; color: Theme.danger; opacity: 0 }
        }

        Ball {
            objectName: "Doubling"
            x: 815
            y: 1440
            width: 150
            color: Theme.pink
            scale: root.x2Ring > 0 ? 1 : 0

            Behavior on scale { NumberAnimation { duration: 250 } }

            RadialFill { anchors.fill: parent; thickness: 14; value: root.x2Ring; color: Theme.token }
            Label { anchors.centerIn: parent; size: 68; text: "x2" }
        }

        BoosterBanner { id: freeDaub; x: 50; y: 250; color: Theme.teal; picture: root.pictures[1]; term: "Bingo/FreeDaub" }
        BoosterBanner { id: doubling; color: Theme.pink; picture: root.pictures[2]; term: "Bingo/DoubleScore" }
        Badge { id: busy; anchors.horizontalCenter: parent.horizontalCenter; y: 1370; size: 44; opacity: 0; term: "Bingo/BoosterBusy" }
    }

    BoosterCircleManager { id: boosterCircle; game: root.game }
    NumberChooserView { id: numbers }
}
