import QtQuick
import Zinto.Ui

// A raised button that costs an ad or a skip-ads credit. Without a caption of its own it says which.
Button {
    id: root

    property bool showsSkipAds
    property string term: showsSkipAds ? "Ads/Skip" : "Ads/Watch"
    property alias args: label.args
    property alias text: label.text
    // The reward's icon, after the caption: "token", "money", "skipads" or "ticket".
    property string currency
    property color color: Theme.orange
    property real size: Math.min(60, height * 0.4)

    implicitWidth: 560
    implicitHeight: Theme.buttonHeight

    Slab {
        id: slab
        anchors.fill: parent
        color: root.interactable ? root.color : Theme.disabled
        radius: Math.min(Theme.radius, root.height * 0.3)

        Shine { radius: slab.radius; strength: 0.3; playing: root.interactable }

        Row {
            id: row
            anchors.centerIn: parent
            spacing: root.size * 0.3
            opacity: root.interactable ? 1 : 0.6

            AdFace { id: face; anchors.verticalCenter: parent.verticalCenter; size: root.size * 1.5; showsSkipAds: root.showsSkipAds }

            Label {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(natural.advanceWidth + 4,
                                root.width - 48 - face.size - row.spacing - (root.currency === "" ? 0 : reward.size + row.spacing))
                term: root.term
                size: root.size

                TextMetrics { id: natural; font: label.font; text: label.text }
            }

            CurrencyIcon {
                id: reward
                anchors.verticalCenter: parent.verticalCenter
                visible: currency !== ""
                currency: root.currency
                size: root.size * 1.2
            }
        }
    }
}
