pragma Singleton
import QtQuick

QtObject {
    readonly property color groundTop: "#3a2394"
    readonly property color groundBottom: "#150c3d"
    readonly property color well: "#140c3a"
    readonly property color panel: "#33247f"
    readonly property color accent: "#7c5cff"
    readonly property color muted: "#5646ae"
    readonly property color go: "#2ed47a"
    readonly property color money: "#2ed47a"
    readonly property color token: "#ffc53d"
    readonly property color info: "#3db8ff"
    readonly property color danger: "#ff4d6d"
    readonly property color orange: "#ff8a3d"
    readonly property color pink: "#f04fd8"
    readonly property color teal: "#14c4b2"
    readonly property color paper: "#f4efff"
    readonly property color ink: "#1b1147"
    readonly property color quiet: "#b9b1ea"
    readonly property color disabled: "#5a5487"
    readonly property color shade: "#d00b0622"

    // Families are terms, so that they change with the language.
    readonly property string titleFont: qsTrId("Font/Main_Ui")
    readonly property string bodyFont: qsTrId("Font/Body")
    readonly property string emojiFont: "Noto Color Emoji"

    readonly property int hugeSize: 160
    readonly property int titleSize: 80
    readonly property int headingSize: 60
    readonly property int labelSize: 48
    readonly property int bodySize: 40
    readonly property int captionSize: 32

    readonly property int margin: 40
    readonly property int gap: 24
    readonly property int radius: 44
    readonly property int smallRadius: 28
    readonly property int lip: 12
    readonly property int touch: 120
    readonly property int buttonHeight: 160

    // What the hub's bars take of the canvas.
    readonly property int topBarHeight: 200
    readonly property int bottomBarHeight: 210
}
