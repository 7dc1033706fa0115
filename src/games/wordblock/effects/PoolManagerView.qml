import QtQuick
import Zinto.Ui
import Zinto.Wordblock

PoolManager {
    // In the order of PoolManager.Effect.
    readonly property list<Sparks> kinds: [placement, explosion, turn, respawn, star, stunStar]

    onThrown: (effect, at) => kinds[effect].throwAt(at)

    Sparks { id: placement; count: 4; size: 36; life: 400 }
    Sparks { id: explosion; source: Qt.resolvedUrl("art/tile.svg"); size: 44; speed: 620; gravity: 1400; life: 750 }
    Sparks { id: turn; color: Theme.token; count: 14; speed: 420 }
    Sparks { id: respawn; color: Theme.info; count: 20; size: 70; speed: 520 }
    Sparks { id: star; color: Theme.pink; size: 60 }
    Sparks { id: stunStar; color: Theme.token; count: 6; size: 48; speed: 160; life: 900 }
}
