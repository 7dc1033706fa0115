import QtQuick

// A track of a timeline: its children play one after another, `delay` milliseconds after the start.
SequentialAnimation {
    id: root

    property int delay

    PauseAnimation { duration: root.delay }
}
