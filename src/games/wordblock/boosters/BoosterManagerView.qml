import QtQuick
import Zinto.Platform
import Zinto.Ui
import Zinto.Wordblock

BoosterManager {
    id: root

    anchors.bottom: parent.bottom
    width: parent.width
    height: bar.height

    BoosterBar {
        id: bar

        width: root.width
        manager: root

        BoosterButtonView {
            boosterData: BoosterData {
                game: "seruna"; tier: 1; boosterInformation: "SVQBoosterTutorialText1"
                activatedBoosterSprite: Qt.resolvedUrl("art/new-words.svg"); activatedBoosterContainerColor: Theme.info
            }
        }
        BoosterButtonView {
            boosterData: BoosterData {
                game: "seruna"; tier: 2; boosterInformation: "SVQBoosterTutorialText2"
                activatedBoosterSprite: Qt.resolvedUrl("art/hammer.svg"); activatedBoosterContainerColor: Theme.orange
            }
        }
        BoosterButtonView {
            boosterData: BoosterData {
                game: "seruna"; tier: 3; boosterInformation: "SVQBoosterTutorialText3"
                activatedBoosterSprite: Qt.resolvedUrl("art/joker.svg"); activatedBoosterContainerColor: Theme.go
            }
        }
    }
}
