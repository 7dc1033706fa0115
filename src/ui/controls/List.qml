import QtQuick

// A scrolling list that recycles its rows, so a row must keep no state of its own.
ListView {
    clip: true
    spacing: Theme.gap
    reuseItems: true
    cacheBuffer: 0
    maximumFlickVelocity: 7000
    flickDeceleration: 3500
}
