import QtQuick
import Zinto.Ui

Picture {
    anchors.fill: parent
    fillMode: Image.Stretch
    source: "art/forest.svg"
}
