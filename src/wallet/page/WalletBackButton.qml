import QtQuick
import Zinto.Ui

// It takes the avatar's place in the top bar.
IconButton {
    objectName: "Back"
    x: Theme.margin
    y: 44
    icon: "back"
}
