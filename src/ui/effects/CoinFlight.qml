import QtQuick

// Coins that burst from one point and are drawn, one after another, to a second. Both points are in this item's
// coordinates. It is an animation to engine::Play, or follows `progress` when a timeline moves that.
Item {
    id: root

    property point from
    property point to
    property string currency: "token"
    property int count: 12
    property real size: 88
    property real reach: 220
    property int duration: 1300
    // The first coin lands at 1 - stagger, the last at 1.
    property real progress
    readonly property real stagger: 0.3
    readonly property bool running: flight.running

    function restart() { flight.restart() }
    function stop() { flight.complete() }

    NumberAnimation { id: flight; target: root; property: "progress"; from: 0; to: 1; duration: root.duration }

    Repeater {
        model: root.count

        CurrencyIcon {
            required property int index
            readonly property real age: Math.max(0, Math.min(1, (root.progress - root.stagger * index / root.count) / (1 - root.stagger)))
            readonly property real thrown: 1 - Math.pow(1 - Math.min(1, age / 0.45), 3)
            readonly property real drawn: Math.pow(Math.max(0, (age - 0.4) / 0.6), 2.2)
            // The golden angle scatters them evenly without looking regular.
            readonly property real heading: index * 2.39996
            readonly property real distance: root.reach * Math.sqrt((index + 1) / root.count) * thrown

            x: (root.from.x + Math.cos(heading) * distance) * (1 - drawn) + root.to.x * drawn - size / 2
            y: (root.from.y + Math.sin(heading) * distance) * (1 - drawn) + root.to.y * drawn - size / 2
            visible: age > 0 && age < 1
            currency: root.currency
            size: root.size
            scale: thrown * (0.8 + 0.1 * (index % 4)) * (1 - 0.3 * drawn)
            rotation: (index % 2 ? 1 : -1) * (30 - 110 * age)
        }
    }
}
