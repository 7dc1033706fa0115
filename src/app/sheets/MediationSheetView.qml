import QtQuick
import QtQuick.Layouts
import Zinto.App
import Zinto.Ui

MediationSheet {
    id: root
    objectName: "MediationSheet"

    component Status: SheetCard {
        id: status

        property alias term: name.term
        property bool isGood

        Layout.fillWidth: true
        implicitHeight: Theme.touch

        BodyText { id: name; x: 40; anchors.verticalCenter: parent.verticalCenter; color: Theme.ink }

        Icon {
            x: status.width - width - 40
            anchors.verticalCenter: parent.verticalCenter
            name: status.isGood ? "check" : "close"
            color: status.isGood ? Theme.go : Theme.danger
        }
    }

    anchors.fill: parent
    closeButton: frame.closeButton

    SheetFrame {
        id: frame
        titleTerm: "Sheet/Mediation/Title"
        noteTerm: "Sheet/Mediation/Note"

        Status { term: "Sheet/Mediation/Started"; isGood: root.isInitialized }
        Status { term: "Sheet/Mediation/Interstitial"; isGood: root.isInterstitialReady }
        Status { term: "Sheet/Mediation/Rewarded"; isGood: root.isRewardedReady }
        BodyText { Layout.fillWidth: true; term: "Sheet/Mediation/Impressions"; args: [root.impressions]; color: Theme.ink }
    }
}
