import QtQuick
import QtQuick.Layouts
import Zinto.Campaigns
import Zinto.Engine
import Zinto.Ui

CampaignCoinPromotionCanvas {
    id: root
    objectName: "CoinPromotion"
    anchors.fill: parent
    visible: false
    opening: NumberAnimation { target: main.card; property: "scale"; from: 0; to: 1; duration: 200; easing.type: Easing.OutBack }
    coinsImage: coins
    visualImage: visual
    containerCoinButton: coin
    containerGoButton: go
    containerCloseButton: main.closeButton
    popUpCoinButton: popUpCoin
    popUpBinanceSignUpButton: signUp
    popUpCloseButton: popUp.closeButton

    PopupFrame {
        id: main
        visible: !root.showsPopUp
        popsIn: false
        closable: root.showsCloseButton
        title: qsTrId("campaigns/PromotionTitle")

        Bitmap { id: visual; Layout.fillWidth: true; Layout.preferredHeight: hasImage ? 454 : 0; radius: Theme.radius }
        BodyText { Layout.fillWidth: true; term: "campaigns/PromotionText"; args: [root.coinName]; color: Theme.paper }
        SlabButton { id: coin; objectName: "Coin"; Layout.fillWidth: true; Layout.preferredHeight: 130; color: Theme.accent; term: "campaigns/AboutCoin" }
        SlabButton { id: go; objectName: "Go"; Layout.fillWidth: true; term: "MicroTaskProduceableKey" }
    }
    PopupFrame {
        id: popUp
        visible: root.showsPopUp
        closable: true
        title: root.coinName

        Bitmap { id: coins; Layout.fillWidth: true; Layout.preferredHeight: hasImage ? 300 : 0 }
        BodyText { Layout.fillWidth: true; term: "campaigns/PromotionSteps"; args: [root.coinName]; color: Theme.paper }
        SlabButton { id: popUpCoin; objectName: "Coin"; Layout.fillWidth: true; Layout.preferredHeight: 130; color: Theme.accent; term: "campaigns/AboutCoin" }
        SlabButton { id: signUp; objectName: "SignUp"; Layout.fillWidth: true; term: "campaigns/SignUp" }
    }
}
