import QtQuick
import Zinto.Hub
import Zinto.Ui

GameCardsOverlay {
    id: root
    objectName: "GameCards"
    anchors.fill: parent
    visible: false
    callToActionSlot: banner
    cardParentRect: grid
    surveyCard: survey

    ScrollArea {
        anchors.fill: parent
        anchors.topMargin: Theme.topBarHeight
        anchors.bottomMargin: Theme.bottomBarHeight - 70
        contentHeight: column.height + 120
        interactive: root.scrolls

        Column {
            id: column
            x: Theme.margin
            y: 10
            width: parent.width - 2 * x
            spacing: 28

            Item { id: banner; objectName: "CallToAction"; width: parent.width; height: childrenRect.height }
            Flow { id: grid; width: parent.width; spacing: 28 }
            SurveyCard { id: survey; width: parent.width; visible: root.showsSurveyCard }
        }
    }
}
