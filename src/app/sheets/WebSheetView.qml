import QtQuick
import Zinto.App
import Zinto.Ui

WebSheet {
    id: root
    objectName: "WebSheet"

    anchors.fill: parent
    closeButton: close

    Blocker {}
    Backdrop {}

    ScrollArea {
        anchors.fill: parent
        anchors.topMargin: bar.height
        contentHeight: page.height + 2 * page.y
        visible: !root.isLoading

        Column {
            id: page
            x: 80
            y: 140
            width: root.width - 2 * x
            spacing: 44

            Ball {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 260
                color: root.hasFailed ? Theme.danger : Theme.info

                Icon { anchors.centerIn: parent; name: root.hasFailed ? "warning" : "lock"; size: 140 }
            }

            Label {
                objectName: "Title"
                width: parent.width
                text: root.hasFailed ? qsTrId("Sheet/Web/Failed") : root.title
                size: Theme.titleSize
                wrapMode: Text.Wrap
            }

            Repeater {
                model: root.paragraphs

                BodyText { required property string modelData; width: page.width; text: modelData; color: Theme.quiet }
            }

            Repeater {
                model: root.links

                SlabButton {
                    required property string modelData
                    required property int index

                    objectName: "Link" + index
                    width: page.width
                    text: modelData
                    size: 56
                    color: index === root.links.length - 1 ? Theme.muted : Theme.go
                    onClicked: root.follow(index)
                }
            }
        }
    }

    Spinner { anchors.centerIn: parent; visible: root.isLoading }

    Rectangle {
        id: bar
        width: root.width
        height: 200
        color: Theme.paper

        SheetCard {
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: close.x - x - Theme.gap
            height: Theme.touch

            SimulatedBadge { id: badge; x: 28; anchors.verticalCenter: parent.verticalCenter }

            BodyText {
                anchors.fill: parent
                anchors.leftMargin: badge.x + badge.width + Theme.gap
                anchors.rightMargin: 28
                text: root.address
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                size: 36
                color: Theme.muted
            }
        }

        IconButton {
            id: close
            objectName: "Close"
            x: root.width - width - Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            icon: "close"
            color: Theme.muted
        }
    }
}
