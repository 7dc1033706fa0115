import QtQuick
import Zinto.Ui
import Zinto.Platform

TournamentGamePlayButton {
    id: root

    readonly property bool takesAd: entrance === TournamentGamePlayButton.AdOrSkipAds

    implicitWidth: 600
    implicitHeight: Theme.buttonHeight
    playButton: button

    SlabButton {
        id: button
        objectName: "TournamentPlayButton"
        anchors.fill: parent
        icon: root.isBusy ? "" : root.takesAd && !root.showsSkipAds ? "video" : root.isGameEndButton ? "refresh" : "play"
        term: root.isBusy ? "" : root.isGameEndButton ? "Platform/PlayAgain" : "Platform/Play"

        Spinner { objectName: "Busy"; anchors.centerIn: parent; width: 88; height: 88; color: "white"; visible: root.isBusy }

        PriceTag {
            fee: !root.takesAd ? root.fee : root.showsSkipAds ? "x1" : qsTrId("Ads/Watch")
            currency: root.entrance === TournamentGamePlayButton.SoftDollar ? "money"
                    : !root.takesAd ? "token"
                    : root.showsSkipAds ? "skipads" : ""
        }
    }
}
