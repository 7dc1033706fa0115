pragma ComponentBehavior: Bound
import QtQuick
import Zinto.Rewards
import Zinto.Ui

JackpotLeaderboardPage {
    id: root

    property int tickets
    property alias spins: machine.spins
    property bool isRequesting

    objectName: "DrawPage"
    visible: false
    spinButton: spin
    infoPageButton: info
    closeInfoPageButton: closeInfo
    infoPage: table

    DrawMachine { id: machine; anchors.horizontalCenter: parent.horizontalCenter; y: 10 }
    IconButton { id: info; objectName: "Info"; anchors.right: parent.right; icon: "info" }
    BalancePill { objectName: "Tickets"; y: 16; width: 220; currency: "ticket"; text: root.spinRightsText }
    SlabButton {
        id: spin

        objectName: "Spin"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 700
        width: 620
        opacity: root.spinImageOpacity
        // Without a ticket the slab stays whole and only its caption fades.
        greysOut: false
        color: interactable ? Theme.go : Theme.disabled

        Label { anchors.centerIn: parent; visible: !root.isRequesting; term: "Jackpot/Draw"; size: 64; color: "white"; opacity: root.spinTextOpacity }
        Spinner { anchors.centerIn: parent; width: 90; height: 90; visible: root.isRequesting }
    }
    Label { y: 890; width: parent.width; term: "Jackpot/Winners"; color: Theme.quiet }
    List {
        id: board

        anchors.fill: parent
        anchors.topMargin: 970
        spacing: 14
        bottomMargin: Theme.margin
        model: root.winners

        delegate: Panel {
            id: winner

            required property var row
            required property int index

            width: board.width
            height: 116
            radius: Theme.smallRadius

            Ball { x: 20; y: 14; width: 80; text: winner.row.rank; color: [Theme.token, Theme.paper, Theme.orange][winner.index] ?? Theme.accent }
            Label { x: 128; width: 560; height: 108; text: winner.row.displayName; size: 44; elide: Text.ElideRight; horizontalAlignment: Text.AlignLeft }
            Amount { x: winner.width - width - 30; anchors.verticalCenter: parent.verticalCenter; currency: "money"; text: winner.row.rewardText; color: Theme.money }
        }
    }
    Spinner { anchors.centerIn: board; visible: root.isLoadingWinners }
    Panel {
        id: table

        objectName: "BallTable"
        width: parent.width
        height: 960
        opacity: 0
        visible: false

        Blocker {}
        Label { x: 160; y: 40; width: 680; term: "Jackpot/Prizes"; size: Theme.headingSize; color: Theme.token }
        IconButton { id: closeInfo; objectName: "CloseInfo"; x: 20; y: 20; icon: "back" }
        Column {
            x: 30
            y: 170
            spacing: 16

            Repeater {
                model: root.balls

                Well {
                    id: prize

                    required property var row

                    width: 940
                    height: 136

                    JackpotBall { x: 20; y: 16; width: 104; ballType: prize.row.ballType }
                    Label { x: 150; height: 136; term: "Jackpot/Ball" + prize.row.ballType; size: 44 }
                    Label { x: 460; width: 330; height: 136; text: prize.row.rewardText; size: 44; horizontalAlignment: Text.AlignRight }
                    PrizePile { x: 806; y: 12; size: 112; visible: prize.row.currency !== ""; currency: prize.row.currency; grade: prize.row.grade }
                }
            }
        }
        Spinner { anchors.centerIn: parent; visible: root.isLoadingBalls }
    }
}
