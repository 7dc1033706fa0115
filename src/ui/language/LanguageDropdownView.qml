import QtQuick
import Zinto.Ui

LanguageDropdown {
    id: root

    readonly property color currentLanguageColor: Theme.token
    readonly property color defaultLanguageColor: "white"

    objectName: "Language"
    implicitWidth: 800
    implicitHeight: Theme.touch
    z: isOpen ? 1 : 0
    header: field
    list: sheet

    Button {
        id: field
        objectName: "LanguageField"
        anchors.fill: parent
        feedBack.type: ButtonInteractionFeedBack.Small

        Well { anchors.fill: parent; radius: Theme.smallRadius; border.width: 4; border.color: root.isOpen ? Theme.accent : Theme.panel }
        Icon { x: 32; anchors.verticalCenter: parent.verticalCenter; name: "globe"; size: 52; color: Theme.quiet }
        Label { x: 108; anchors.verticalCenter: parent.verticalCenter; term: "ProfileChangeLanguages" }

        Icon {
            x: parent.width - width - 36
            anchors.verticalCenter: parent.verticalCenter
            name: "down"
            size: 48
            color: Theme.quiet
            rotation: root.isOpen ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
        }
    }

    Panel {
        id: sheet
        y: root.height + (root.isOpen ? 14 : -20)
        width: root.width
        height: rows.height + 2 * rows.y + lip
        radius: Theme.smallRadius
        enabled: root.isOpen
        visible: opacity > 0
        opacity: root.isOpen ? 1 : 0
        Behavior on y { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: 120 } }

        Blocker {}

        Column {
            id: rows
            x: 12
            y: 12

            Repeater {
                model: root.options

                LanguageItemController {
                    id: option

                    required property string modelData
                    readonly property bool isCurrent: index === root.currentIndex

                    objectName: "LanguageOption" + index
                    width: root.width - 2 * rows.x
                    height: Theme.touch
                    feedBack.type: ButtonInteractionFeedBack.Small
                    onClicked: root.pick(index)

                    Well { anchors.fill: parent; radius: 20; opacity: 0.6; visible: option.isCurrent || option.pressed }
                    Icon { x: 22; anchors.verticalCenter: parent.verticalCenter; name: "check"; size: 48; color: root.currentLanguageColor; visible: option.isCurrent }

                    Label {
                        x: 96
                        anchors.verticalCenter: parent.verticalCenter
                        text: option.modelData
                        color: option.isCurrent ? root.currentLanguageColor : root.defaultLanguageColor
                        font.family: option.languageFont || Theme.titleFont
                    }
                }
            }
        }
    }
}
