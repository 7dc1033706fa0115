import QtQuick
import Zinto.Foundation
import Zinto.Ui

// A pooled burst, thrown when it is pulled, that goes back when its particles have gone. One that streams goes on
// while it is out.
PoolObject {
    id: root

    property alias count: burst.count
    property alias size: burst.size
    property alias speed: burst.speed
    property alias life: burst.life
    property alias gravity: burst.gravity
    property alias color: burst.color
    property alias source: burst.source
    property alias angle: burst.angle
    property alias spread: burst.spread
    property real streamRate: 0
    property bool streams: true
    readonly property bool isPlaying: burst.running

    pushToPoolTime: streamRate > 0 ? -1 : life * 1.3 / 1000

    // The pool manager calls it at each pull.
    function play() {
        if (streamRate === 0) burst.play()
    }

    Burst { id: burst; rate: root.visible && root.streams ? root.streamRate : 0 }
}
