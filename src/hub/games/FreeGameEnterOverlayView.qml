import QtQuick
import Zinto.Hub
import Zinto.Platform
import Zinto.Ui

FreeGameEnterOverlay {
    id: root
    objectName: "EntryPanel"
    anchors.fill: parent
    visible: false
    backButton: back
    playButton: play
    duelGamePlayButton: duel
    gameCardIcon: landing

    Slab {
        id: stage
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -270
        width: 1000
        height: 940
        radius: 64
        lip: 16
        color: root.color

        Label {
            objectName: "GameName"
            x: 60
            y: 44
            width: parent.width - 2 * x
            height: 160
            term: root.nameTerm
            size: 128
            style: Text.Raised
            styleColor: Qt.darker(root.color, 1.7)
        }
    }

    Item {
        id: landing
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -233

        Rays { anchors.centerIn: parent; size: 820; color: "white"; opacity: 0.5 }
        Glow { anchors.centerIn: parent; size: 760; color: "white"; opacity: 0.4 }
    }

    BodyText {
        objectName: "Hint"
        anchors.horizontalCenter: parent.horizontalCenter
        y: stage.y + stage.height - 130
        width: 900
        height: 112
        term: root.hintTerm
        size: 36
        fontSizeMode: Text.Fit
        font.weight: Font.Bold
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: stage.y + stage.height + 48
        spacing: 32

        Item {
            width: 760
            height: 184

            SlabButton {
                id: play
                objectName: "Play"
                anchors.fill: parent
                term: "Games/Play"
                icon: "play"
                size: 88

                Shine {}
            }

            SequentialAnimation on scale {
                running: root.visible && !root.isDuelActive
                loops: Animation.Infinite
                alwaysRunToEnd: true

                NumberAnimation { to: 1.1; duration: 160; easing.type: Easing.OutQuad }
                NumberAnimation { to: 1; duration: 160; easing.type: Easing.InQuad }
                PauseAnimation { duration: 750 }
            }
        }

        DuelGamePlayButtonView { id: duel; width: 760; height: 150 }
        BodyText { width: 760; term: root.isDuelActive ? "Games/DuelOpen" : "Games/DuelLocked"; size: 32; color: Theme.quiet }
    }

    CornerBackButton { id: back }
}
