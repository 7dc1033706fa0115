import QtQuick
import Zinto.Platform
import Zinto.Ui
import Zinto.Wordsearch

WordSearchBoosters {
    id: root

    anchors.bottom: parent.bottom
    width: parent.width
    height: bar.height

    component Booster: BoosterData {
        game: "lexova"
        boosterInformation: "LXBoosterTutorialText" + tier
        boosterClickSound: "Wordsearch/click"
        boosterLockSound: "Wordsearch/unlock"
    }

    BoosterBar {
        id: bar
        manager: root

        BoosterButtonView {
            iconGrowTime: 400
            boosterData: Booster { tier: 1; boosterSound: "Wordsearch/renew"; activatedBoosterSprite: Qt.resolvedUrl("art/renew.svg"); activatedBoosterContainerColor: Theme.go }
        }
        BoosterButtonView {
            iconGrowTime: 400
            boosterData: Booster { tier: 2; boosterSound: "Wordsearch/fan"; activatedBoosterSprite: Qt.resolvedUrl("art/fan.svg"); activatedBoosterContainerColor: Theme.orange }
        }
        BoosterButtonView {
            iconGrowTime: 400
            boosterData: Booster { tier: 3; boosterSound: "Wordsearch/hint"; activatedBoosterSprite: Qt.resolvedUrl("art/lens.svg"); activatedBoosterContainerColor: Theme.info }
        }
    }
}
