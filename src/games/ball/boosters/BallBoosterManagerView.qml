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
            boosterData: BoosterData {
                game: "bolvo"; tier: 1; boosterInformation: "Ball/ShieldInfo"; boosterSound: "Ball/booster_use"; boosterClickSound: "Ball/booster_click"; boosterLockSound: "Ball/booster_lock"
                activatedBoosterSprite: Qt.resolvedUrl("art/shield.svg"); activatedBoosterContainerColor: Theme.info
            }
        }

        BoosterButtonView {
            boosterData: BoosterData {
                game: "bolvo"; tier: 2; boosterInformation: "Ball/BallsInfo"; boosterSound: "Ball/booster_use"; boosterClickSound: "Ball/booster_click"; boosterLockSound: "Ball/booster_lock"
                activatedBoosterSprite: Qt.resolvedUrl("art/balls.svg"); activatedBoosterContainerColor: Theme.go
            }
        }

        BoosterButtonView {
            boosterData: BoosterData {
                game: "bolvo"; tier: 3; boosterInformation: "Ball/DoubleInfo"; boosterSound: "Ball/booster_use"; boosterClickSound: "Ball/booster_click"; boosterLockSound: "Ball/booster_lock"
                activatedBoosterSprite: Qt.resolvedUrl("art/double.svg"); activatedBoosterContainerColor: Theme.token
            }
        }
    }

    // The x2 badge counts the doubled time down in the corner outside the pitch, clear of the goal counter.
    Item {
        id: badge

        objectName: "DoubleBadge"
        x: 30
        y: 200
        width: 130
        height: 130
        visible: root.showsBadge
        opacity: root.badgeFill > 0 && root.badgeFill < 1 ? 0.85 : 1

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "#a0150c3d"
            border.width: 8
            border.color: Theme.token
        }

        Rectangle {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottomMargin: 10
            width: (parent.width - 40) * root.badgeFill
            height: 14
            radius: 7
            color: Theme.token
        }

        Picture { anchors.centerIn: parent; width: 90; height: 90; source: "art/double.svg" }

        Connections {
            target: root
            function onBadgeUsesChanged() { rise.restart() }
        }

        NumberAnimation { id: rise; target: badge; property: "scale"; from: 0; to: 1; duration: 600; easing.type: Easing.OutBack }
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
