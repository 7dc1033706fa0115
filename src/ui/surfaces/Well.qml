import QtQuick

// The sunken ground of numbers, fields and tracks.
Rectangle {
    color: Theme.well
    radius: Math.min(Theme.radius, height / 2)
}
