import QtQuick
import Zinto.Campaigns
import Zinto.Engine
import Zinto.Ui

CampaignTaskCanvas {
    id: root
    objectName: "TaskPage"
    anchors.fill: parent
    visible: false
    cashbackTasksContainer: cash
    c2aTasksContainer: chain

    Backdrop { Blocker {} }

    C2ATasksContainer {
        id: chain
        objectName: "Chain"
        anchors.fill: parent
        visible: false
        elementsContainer: chainColumn
        closeButton: chainClose
        scrollRect: chainScroll
        onVisibleChanged: chainScroll.contentY = 0

        Glow { x: 290; y: -100; width: 500; height: 500; opacity: 0.5 }
        CurrencyIcon { x: 340; y: 110; size: 130; currency: "money"; rotation: -16 }
        CurrencyIcon { x: 610; y: 110; size: 130; currency: "money"; rotation: 16 }
        Emoji { y: 40; width: root.width; text: "🎁"; size: 180 }
        Label { x: 60; y: 270; width: 960; term: "MicrotaskCallToActionHeader"; size: Theme.titleSize; color: Theme.token }
        BodyText { objectName: "Subtitle"; x: 80; y: 370; width: 920; term: chain.taskCount > 0 ? "campaigns/CAMPAIGNS_SUBTITLE_DESCRIPTION" : ""; args: [chain.taskCount]; color: Theme.paper }
        ScrollArea {
            id: chainScroll
            anchors.fill: parent
            anchors.topMargin: 490
            contentHeight: chainColumn.height + 100

            Column { id: chainColumn; x: Theme.margin; y: 16; width: root.width - 2 * x; spacing: Theme.gap }
        }
        Spinner { anchors.centerIn: parent; visible: chain.isLoading }
        TaskCloseButton { id: chainClose; isOpen: chain.showsCloseButton }
    }

    CashbackTasksContainer {
        id: cash
        objectName: "Cash"
        width: root.width
        height: root.height
        visible: false
        elementsContainer: cashColumn
        closeButton: cashClose
        titleImage: title
        slideIn: NumberAnimation { target: cash; property: "y"; from: -root.height; to: 0; duration: 400; easing.type: Easing.OutCubic }
        onVisibleChanged: cashScroll.contentY = 0

        ScrollArea {
            id: cashScroll
            anchors.fill: parent
            contentHeight: cashColumn.y + cashColumn.height + 100

            Slab { x: Theme.margin; y: 24; width: 1000; height: 470; Emoji { anchors.centerIn: parent; text: "🛍️"; size: 220 } }
            Bitmap { id: title; x: Theme.margin; y: 24; width: 1000; height: 458; visible: cash.hasTitleImage; radius: Theme.radius; aspect: Qt.KeepAspectRatioByExpanding }
            Column {
                id: heading
                x: 70
                y: 524
                width: root.width - 2 * x
                spacing: 12

                Label { width: parent.width; text: cash.brandName; size: Theme.titleSize }
                Label { width: parent.width; term: cash.isCashback ? "campaigns/Campaings_Card_CashbackText" : "campaigns/Campaings_Card_UpToText"; args: [cash.earnAmount]; size: 60; color: Theme.money }
                BodyText { width: parent.width; term: "campaigns/task_canvas_subtitle_info_text_" + (cash.isCashback ? "cashback" : "money"); size: 36; color: Theme.quiet }
                BodyText { width: parent.width; visible: cash.taskCount > 1; term: "MicrotaskCallToActionExplanation"; size: 36; color: Theme.token }
            }
            Column { id: cashColumn; x: Theme.margin; y: heading.y + heading.height + 40; width: root.width - 2 * x; spacing: Theme.gap }
        }
        Spinner { anchors.centerIn: parent; anchors.verticalCenterOffset: 240; visible: cash.isLoading }
        TaskCloseButton { id: cashClose; x: root.width - width - 64; isOpen: cash.showsCloseButton }
    }
}
