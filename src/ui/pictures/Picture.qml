import QtQuick
import Zinto.Engine

// An SVG drawn sharply at the size given; it needs a width and a height. Each new size draws it again, so animate
// `scale` instead.
Image {
    fillMode: Image.PreserveAspectFit
    // As one value, or it would be drawn once for each side.
    sourceSize: Display.pixels(width * Display.pixelScale, height * Display.pixelScale)
}
