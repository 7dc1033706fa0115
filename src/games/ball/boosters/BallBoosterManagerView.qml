import QtQuick
import Zinto.Ball
import Zinto.Platform
import Zinto.Ui

BoosterManager {
    id: root

    anchors.fill: parent

    BoosterBar {
        id: bar
        manager: root
        anchors.bottom: parent.bottom

        BoosterButtonView {
            // Each comes in when the fees are known.
            scale: 0
            boosterData: BoosterData {
                game: "bolvo"; tier: 1; boosterInformation: "Ball/ShieldInfo"; boosterSound: "Ball/booster_use"; boosterClickSound: "Ball/booster_click"; boosterLockSound: "Ball/booster_lock"
                activatedBoosterSprite: Qt.resolvedUrl("art/shield.svg"); activatedBoosterContainerColor: Theme.info
            }
        }

        BoosterButtonView {
            // Each comes in when the fees are known.
            scale: 0
            boosterData: BoosterData {
                game: "bolvo"; tier: 2; boosterInformation: "Ball/BallsInfo"; boosterSound: "Ball/booster_use"; boosterClickSound: "Ball/booster_click"; boosterLockSound: "Ball/booster_lock"
                activatedBoosterSprite: Qt.resolvedUrl("art/balls.svg"); activatedBoosterContainerColor: Theme.go
            }
        }

        BoosterButtonView {
            // Each comes in when the fees are known.
            scale: 0
            boosterData: BoosterData {
                game: "bolvo"; tier: 3; boosterInformation: "Ball/DoubleInfo"; boosterSound: "Ball/booster_use"; boosterClickSound: "Ball/booster_click"; boosterLockSound: "Ball/booster_lock"
                activatedBoosterSprite: Qt.resolvedUrl("art/double.svg"); activatedBoosterContainerColor: Theme.token
            }
        }
    }

    // The x2 badge rises from the middle of the pitch to the corner outside it, clear of the goal counter, and counts
    // the doubled time down there.
    Item {
        id: badge

        readonly property point corner: Qt.point(30, 200)

        objectName: "DoubleBadge"
        x: corner.x
        y: corner.y
        width: 130
        height: 130
        visible: root.showsBadge

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "#a0150c3d"
            border.width: 8
            border.color: Theme.token
            visible: root.isBadgeTiming
        }

        Rectangle {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottomMargin: 10
            width: (parent.width - 40) * root.badgeFill
            height: 14
            radius: 7
            color: Theme.token
            visible: root.isBadgeTiming
        }

        Picture {
            anchors.centerIn: parent
            width: 90
            height: 90
            source: "art/double.svg"
            opacity: root.isBadgeTiming ? 0.3 : 1
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }

        Connections {
            target: root
            function onBadgeUsesChanged() { shrink.stop(); rise.restart() }
            function onBadgeEndsChanged() { shrink.restart() }
        }

        ParallelAnimation {
            id: rise
            NumberAnimation { target: badge; property: "scale"; from: 0; to: 1; duration: root.badgeScaleUpTime * 1000; easing.type: Easing.OutBack }
            NumberAnimation { target: badge; property: "x"; from: (root.width - badge.width) / 2; to: badge.corner.x; duration: root.badgeRiseUpTime * 1000; easing.type: Easing.OutCubic }
            NumberAnimation { target: badge; property: "y"; from: (root.height - badge.height) / 2; to: badge.corner.y; duration: root.badgeRiseUpTime * 1000; easing.type: Easing.OutCubic }
        }
        NumberAnimation { id: shrink; target: badge; property: "scale"; to: 0; duration: 200; easing.type: Easing.InBack }
    }

    // The shield rises over the pitch and sends its lightning.
    Picture {
        id: shield

        x: (root.width - width) / 2
        width: 300
        height: 300
        visible: root.showsShield
        source: "art/shield.svg"

        Connections {
            target: root
            function onShieldUsesChanged() { flight.restart() }
        }

        ParallelAnimation {
            id: flight
            NumberAnimation { target: shield; property: "y"; from: root.height - 300; to: root.height * 0.45; duration: 900; easing.type: Easing.OutCubic }
            NumberAnimation { target: shield; property: "scale"; from: 0.3; to: 1.2; duration: 900; easing.type: Easing.OutBack }
        }
    }
}
