import Zinto.Ui

// The game's mark, on its card and its welcome.
Picture {
    width: 360
    height: 260
    source: "art/emblem.svg"
}
