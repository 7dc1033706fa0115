import QtQuick
import Zinto.Ui

TextFieldBase {
    id: root

    property alias placeholderTerm: placeholder.term
    property alias icon: icon.name
    property alias maximumLength: line.maximumLength
    property alias inputMethodHints: line.inputMethodHints
    property alias readOnly: line.readOnly
    property alias color: line.color
    property alias horizontalAlignment: line.horizontalAlignment
    property bool hasError: false
    readonly property alias text: line.text

    input: line
    implicitWidth: 800
    implicitHeight: Theme.touch

    Well {
        anchors.fill: parent
        radius: Theme.smallRadius
        border.width: 4
        border.color: root.hasError ? Theme.danger : line.focus ? Theme.accent : Theme.panel
    }

    Icon { id: icon; x: 32; anchors.verticalCenter: parent.verticalCenter; size: 52; color: Theme.quiet }

    BodyText {
        id: placeholder
        anchors.fill: line
        visible: line.text === ""
        color: Qt.alpha(Theme.quiet, 0.6)
        horizontalAlignment: line.horizontalAlignment
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }

    TextInput {
        id: line
        anchors.fill: parent
        anchors.leftMargin: icon.name === "" ? 36 : 108
        anchors.rightMargin: 36
        clip: true
        maximumLength: 200
        selectByMouse: true
        horizontalAlignment: TextInput.AlignLeft
        verticalAlignment: TextInput.AlignVCenter
        color: "white"
        selectionColor: Theme.accent
        font.family: Theme.bodyFont
        font.weight: Font.Bold
        font.pixelSize: 44
        cursorDelegate: Rectangle { width: 4; visible: line.focus; color: Theme.token }
        onTextEdited: root.noteEdited()
        onAccepted: focus = false
    }
}
