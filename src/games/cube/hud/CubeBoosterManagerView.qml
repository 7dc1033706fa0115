import QtQuick
import Zinto.Cube
import Zinto.Platform
import Zinto.Ui

CubeBoosterManager {
    id: root

    anchors.fill: parent

    BoosterBar {
        manager: root
        anchors.top: parent.bottom
        anchors.topMargin: root.isShown ? -height : 40

        Behavior on anchors.topMargin { NumberAnimation { duration: 650; easing.type: Easing.OutBack } }

        BoosterButtonView {
            boosterData: BoosterData {
                game: "k2048"; tier: 1; boosterInformation: "Cube/MergyInfo"
                activatedBoosterSprite: Qt.resolvedUrl("art/mergy.svg"); activatedBoosterContainerColor: Theme.accent
            }
        }

        BoosterButtonView {
            boosterData: BoosterData {
                game: "k2048"; tier: 2; boosterInformation: "Cube/BombInfo"
                activatedBoosterSprite: Qt.resolvedUrl("art/bomb.svg"); activatedBoosterContainerColor: Theme.orange
            }
        }

        BoosterButtonView {
            boosterData: BoosterData {
                game: "k2048"; tier: 3; boosterInformation: "Cube/CleanerInfo"; boosterSound: "Cube/sweep"
                activatedBoosterSprite: Qt.resolvedUrl("art/cleaner.svg"); activatedBoosterContainerColor: Theme.teal
            }
        }
    }
}
