import QtQuick
import Zinto.Ads
import Zinto.Hub
import Zinto.Ui

FreeGameEndAdsOverlay {
    id: root
    objectName: "DoubleOffer"
    width: 1000
    height: 260
    visible: false
    freeGameEndDoubleZintoButton: doubler
    entrance: NumberAnimation { target: root; property: "scale"; from: 0; to: 1; duration: 600; easing.type: Easing.OutBack }

    Panel { anchors.fill: parent; radius: 56 }
    Label { x: 48; y: 40; width: 470; height: 64; term: "GameEnd/DoubleTitle"; size: 46; horizontalAlignment: Text.AlignLeft }

    Row {
        x: 48
        y: 120
        spacing: 20

        Amount { objectName: "Earned"; anchors.verticalCenter: parent.verticalCenter; text: root.earnedZintoAmount; size: 56; opacity: 0.8 }
        Icon { anchors.verticalCenter: parent.verticalCenter; name: "forward"; size: 48; color: Theme.quiet }
        Amount { objectName: "Doubled"; text: 2 * root.earnedZintoAmount; size: 80; color: Theme.token }
    }

    FreeGameEndDoubleZintoButton {
        id: doubler
        x: 548
        y: 52
        width: 412
        height: 150
        adsButton: watch
        zintoParticleImage: shower

        AdButton { id: watch; objectName: "Double"; anchors.fill: parent; visible: !doubler.isDoubled; showsSkipAds: doubler.showsSkipAds; term: "GameEnd/Double" }

        GrowIn {
            anchors.fill: parent
            visible: doubler.isDoubled
            ease: Easing.OutBack

            Well { anchors.fill: parent }
            Icon { x: 36; anchors.verticalCenter: parent.verticalCenter; name: "check"; color: Theme.go }
            Label { x: 112; width: 272; height: parent.height; term: "GameEnd/Doubled"; size: 56; color: Theme.go }
        }

        TokenShowerView { id: shower; anchors.centerIn: parent }
    }
}
