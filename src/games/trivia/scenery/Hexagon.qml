import Zinto.Ui

Icon {
    property bool outlined: false

    shape: Qt.resolvedUrl(outlined ? "art/hexagon-outline.svg" : "art/hexagon.svg")
}
