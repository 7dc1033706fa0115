import QtQuick
import Zinto.Campaigns
import Zinto.Ui

CallToActionOverlay {
    id: root
    width: 1000
    height: 270
    visible: false
    callToActionButton: button

    Button {
        id: button
        anchors.fill: parent

        Slab { anchors.fill: parent; Shine { strength: 0.2; restTime: 4000 } }
        Item {
            objectName: "JackpotBanner"
            anchors.fill: parent
            visible: !root.showsTasks

            Label { x: 44; y: 40; term: "CallToActionJackpotPlayText"; size: 92; color: Theme.token }
            BodyText { x: 44; y: 150; width: 620; term: "CallToActionJackpotInfoText"; size: 34; horizontalAlignment: Text.AlignLeft }
            Ball { x: 690; y: 84; width: 128; text: "50" }
            Ball { x: 796; y: 36; width: 170; color: Theme.token; text: "$5" }
        }
        Item {
            objectName: "TasksBanner"
            anchors.fill: parent
            visible: root.showsTasks

            Label { x: 44; y: 22; term: "C2ABinanceHeaderText"; size: 66; color: Theme.token }
            BodyText { x: 44; y: 102; term: "C2ABinanceCampaignInfoText"; args: [root.totalTaskCount]; size: 34 }
            Emoji { x: 800; y: 40; text: "🎁"; size: 150; rotation: 8 }
            ProgressBar {
                id: bar
                objectName: "Bar"
                x: 44
                y: 182
                width: 670
                height: 36
                value: root.totalTaskCount > 0 ? root.claimedTaskCount / root.totalTaskCount : 0

                Repeater {
                    model: root.totalTaskCount

                    Ball {
                        id: node

                        required property int index
                        readonly property bool isClaimed: index < root.claimedTaskCount

                        x: bar.width * (index + 1) / Math.max(1, root.totalTaskCount) - width / 2
                        y: (bar.height - height) / 2
                        width: 68
                        color: isClaimed ? Theme.go : Theme.panel

                        Icon { anchors.centerIn: parent; visible: node.isClaimed; name: "check"; size: 42 }
                        Label { anchors.fill: parent; visible: !node.isClaimed; text: node.index + 1; size: 38 }
                    }
                }
            }
        }
    }
}
