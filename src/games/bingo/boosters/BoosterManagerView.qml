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
    chooser: numbers
    boosterButton: button
    chargedData: BoosterData { game: "bingo"; tier: 2; boosterInformation: "Bingo/FreeDaub"; activatedBoosterSprite: root.pictures[1] }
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

        Button {
            id: button
            objectName: "Booster"
            y: 1440
            width: 210
            height: 210
            interactable: root.isUsable

            Glow { anchors.centerIn: parent; size: 380; visible: root.isUsable }
            Well { anchors.fill: parent; radius: 105 }

            RadialFill {
                anchors.fill: parent
                value: [0, 0.34, 0.66][root.daubsTowardsNext]
                color: Theme.token
                trackColor: Theme.muted

                Behavior on value { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }
            }

            Ball { anchors.centerIn: parent; width: 164; color: root.isUsable ? root.colours[root.currentBoosterTier - 1] : Theme.disabled }
            Icon { anchors.centerIn: parent; name: "bolt"; size: 96; color: Theme.quiet; visible: root.usableBoosterCount === 0 }

            Picture {
                anchors.centerIn: parent
                width: 112
                height: 112
                visible: root.usableBoosterCount > 0
                opacity: root.isUsable ? 1 : 0.4
                source: root.pictures[root.currentBoosterTier - 1]
            }

            Badge { objectName: "Stock"; x: 152; size: 38; text: root.usableBoosterCount; color: root.usableBoosterCount > 0 ? Theme.danger : Theme.muted }

            Well {
                x: 25
                y: 184
                width: 160
                height: 58
                scale: root.boosterUsageFee > 0 ? 1 : 0

                Behavior on scale { NumberAnimation { duration: 500; easing.type: Easing.OutBack } }

                Rectangle { anchors.fill: parent; radius: 29; color: Theme.danger; opacity: shortBalance.opacity }
                Amount { anchors.centerIn: parent; size: 36; text: root.boosterUsageFee }
            }
        }

        BalancePill {
            x: 775
            y: 1600
            width: 225
            height: 70
            text: root.zintoAmountText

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

    NumberChooserView { id: numbers }
}
