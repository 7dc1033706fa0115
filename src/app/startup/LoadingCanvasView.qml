import QtQuick
import Zinto.App
import Zinto.Ui

LoadingCanvas {
    id: root

    objectName: "LoadingScreen"
    anchors.fill: parent
    loadingController: ring
    scrollView: carousel

    Backdrop { Blocker {} }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height / 2 - 810
        spacing: 28

        CurrencyIcon { anchors.verticalCenter: parent.verticalCenter; size: 170 }
        Label { anchors.verticalCenter: parent.verticalCenter; text: "Zinto"; size: 190 }
    }

    component Page: Item {
        id: page
        property string emoji
        property color color
        property string term

        width: 1080
        height: 860

        Rays { anchors.centerIn: ball; size: 680; color: page.color; turns: false }
        Ball { id: ball; x: 360; y: 130; width: 360; color: page.color; Emoji { anchors.centerIn: parent; text: page.emoji; size: 200 } }
        Label { x: 60; y: 600; width: 960; term: page.term + "Title"; size: Theme.titleSize }
        BodyText { x: 110; y: 710; width: 860; term: page.term + "Text"; size: 44; color: Theme.quiet }
    }

    Flickable {
        id: carousel
        objectName: "Carousel"
        y: root.height / 2 - 580
        width: parent.width
        height: 860
        contentWidth: pages.width
        boundsBehavior: Flickable.StopAtBounds

        Row {
            id: pages
            Page { emoji: "🎮"; color: Theme.info; term: "Loading/Play" }
            Page { emoji: "🏆"; color: Theme.pink; term: "Loading/Compete"; visible: root.showsEveryPage }
            Page { emoji: "💰"; color: Theme.go; term: "Loading/Earn"; visible: root.showsEveryPage }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: carousel.y + carousel.height + 20
        spacing: 22

        Repeater {
            model: 3

            Rectangle {
                required property int index
                width: 26
                height: 26
                radius: 13
                color: index === root.pageIndex ? "white" : Theme.accent
            }
        }
    }

    LoadingControllerUI {
        id: ring
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height / 2 + 450
        width: 260
        height: 260

        RadialFill {
            anchors.fill: parent
            value: ring.fill
            thickness: 26
            color: Theme.token
            trackColor: Theme.well

            NumberAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite; running: ring.visible }
        }

        Label { objectName: "Percent"; anchors.centerIn: parent; text: "%" + ring.percent; size: 68 }

        BodyText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height + 40
            width: 900
            visible: ring.isFirstLoading
            term: "Loading/FirstStart"
            size: 36
            color: Theme.quiet
        }
    }
}
