import QtQuick
import Zinto.Ui

Button {
    objectName: "SurveyCard"
    height: 220

    Slab {
        anchors.fill: parent
        color: Theme.muted

        Picture { x: 36; anchors.verticalCenter: parent.verticalCenter; width: 156; height: 156; rotation: -8; source: "art/survey.svg" }

        Column {
            x: 224
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 120

            Label { width: parent.width; term: "Games/SurveyTitle"; size: 56; horizontalAlignment: Text.AlignLeft }
            BodyText { width: parent.width; term: "Games/SurveyText"; size: 32; color: Theme.paper; horizontalAlignment: Text.AlignLeft }
        }

        Icon { x: parent.width - 100; anchors.verticalCenter: parent.verticalCenter; name: "forward" }
    }
}
