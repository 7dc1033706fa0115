// A soft round light.
Icon {
    shape: "qrc:/qt/qml/Zinto/Ui/art/glow.svg"
    color: Theme.token
    size: 400
}
