import QtQuick
import QtQuick.Layouts
import Zinto.Campaigns
import Zinto.Engine
import Zinto.Overlays
import Zinto.Ui

ZiveDuvodEarnAsAgePopup {
    id: root
    objectName: "AgePopup"
    anchors.fill: parent
    opening: NumberAnimation { target: frame.card; property: "scale"; from: 0.25; to: 1; duration: 370; easing.type: Easing.OutBack }
    closeButton: frame.closeButton
    calculateButton: calculate
    goButton: go
    ageInputField: age
    spendingInputField: spending
    campaignIcon: icon

    PopupCard {
        id: frame
        title: qsTrId("campaigns/AgeTitle")
        closable: true

        Bitmap { id: icon; Layout.fillWidth: true; Layout.preferredHeight: hasImage ? 340 : 0; radius: Theme.radius; aspect: Qt.KeepAspectRatioByExpanding }
        TextField { id: age; objectName: "Age"; Layout.fillWidth: true; placeholderTerm: "campaigns/Age"; maximumLength: 3; inputMethodHints: Qt.ImhDigitsOnly }
        TextField { id: spending; objectName: "Spending"; Layout.fillWidth: true; placeholderTerm: "campaigns/Spending"; maximumLength: 9; inputMethodHints: Qt.ImhDigitsOnly }
        SlabButton { id: calculate; objectName: "Calculate"; Layout.fillWidth: true; Layout.preferredHeight: 130; interactable: root.canCalculate; color: Theme.accent; term: "campaigns/Calculate" }
        Well {
            Layout.fillWidth: true
            Layout.preferredHeight: 140
            color: root.discount > 0 ? Qt.darker(Theme.money, 1.5) : Theme.well

            Label { x: 40; height: parent.height; term: "campaigns/Discount" }
            Label { objectName: "Discount"; x: parent.width - width - 40; height: parent.height; text: root.discount > 0 ? root.discount : ""; size: Theme.titleSize }
        }
        SlabButton { id: go; objectName: "Go"; Layout.fillWidth: true; interactable: root.discount > 0; term: "MicroTaskProduceableKey" }
    }
}
