import QtQuick
import Zinto.Ui

// It takes the avatar's place in the top bar, on screens that hide the profile.
IconButton {
    objectName: "Back"
    x: Theme.margin
    y: 44
    icon: "back"
    greysOut: false
}
