import QtQuick

// A page that scrolls up and down; give it its contentHeight.
Flickable {
    clip: true
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    maximumFlickVelocity: 7000
    flickDeceleration: 3500
}
