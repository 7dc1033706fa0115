import Zinto.Ui

// The game's mark, on its card.
Picture {
    width: 360
    height: 260
    source: "art/emblem.svg"
}
