import QtQuick
import Zinto.Overlays
import Zinto.Ui

OnBoardingCanvas {
    id: root

    // The cut-out starts this many times its target's size and closes in on it.
    readonly property real onBoardingHighlightMaxScale: 10
    property real zoom: 1
    readonly property bool hasTarget: area.width > 0
    readonly property point focusPoint: Qt.point(area.x + area.width / 2, area.y + area.height / 2)
    // The page goes to the side of the target that has more room.
    readonly property bool isPageAbove: focusPoint.y > height / 2

    objectName: "OnBoarding"
    anchors.fill: parent
    highlighter: highlighter
    zoomIn: NumberAnimation { target: root; property: "zoom"; from: root.onBoardingHighlightMaxScale; to: 1; duration: 300; easing.type: Easing.OutCubic }
    fadeInInfo: NumberAnimation { target: info; property: "opacity"; from: 0; to: 1; duration: 500; easing.type: Easing.OutCubic }

    CutOut {
        id: highlighter
        objectName: "Highlighter"
        area: Qt.rect(root.focusPoint.x - root.area.width * root.zoom / 2, root.focusPoint.y - root.area.height * root.zoom / 2,
                      root.area.width * root.zoom, root.area.height * root.zoom)
        padding: 12
        radius: Theme.radius * root.zoom
        letsThrough: !root.canClosePage
    }

    Item {
        id: info
        objectName: "Info"
        anchors.fill: parent
        visible: root.infoPage !== ""

        Item {
            id: page
            x: (root.width - width) / 2
            y: !root.hasTarget ? (root.height - height) / 2
               : root.isPageAbove ? root.area.y - height - 220 : root.area.y + root.area.height + 220
            width: 940
            height: words.height + 108

            Slab { anchors.fill: parent; radius: 56; color: Theme.paper }

            Ball {
                x: 40
                anchors.verticalCenter: words.verticalCenter
                width: 180
                color: Theme.accent

                Emoji { anchors.centerIn: parent; text: root.emoji; size: 100 }
            }

            Column {
                id: words
                x: 256
                y: 48
                width: page.width - x - 44
                spacing: 12

                Label {
                    width: parent.width
                    term: root.infoPage !== "" ? root.infoPage + "Title" : ""
                    size: Theme.headingSize
                    color: Theme.ink
                    horizontalAlignment: Text.AlignLeft
                }

                BodyText {
                    width: parent.width
                    term: root.infoPage !== "" ? root.infoPage + "Text" : ""
                    color: Theme.panel
                    horizontalAlignment: Text.AlignLeft
                }
            }

            TapHint {
                anchors.horizontalCenter: parent.horizontalCenter
                y: root.isPageAbove ? -height - Theme.gap : page.height + Theme.gap
                visible: root.canClosePage
                term: "OnBoarding/TapToContinue"
                textColor: Theme.quiet
            }
        }

        OnBoardingHandController {
            x: root.focusPoint.x
            y: root.isPageAbove ? root.area.y + 20 : root.area.y + root.area.height - 20
            visible: root.hasTarget
            rotation: root.isPageAbove ? 180 : 0
        }
    }
}
