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

    badgeCorner: corner

    Item { id: corner; x: 30; y: 200; width: 130; height: 130 }
}
