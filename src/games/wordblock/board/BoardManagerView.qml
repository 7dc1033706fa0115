import QtQuick
import Zinto.Ui
import Zinto.Wordblock

BoardManager {
    objectName: "Board"
    width: 900
    height: 900

    Slab {
        x: -20
        y: -20
        z: -1
        width: 940
        height: 952
        radius: 32
        color: "#b9843f"
        isCached: true

        Rectangle { x: 14; y: 14; width: 912; height: 912; radius: 20; color: "#072a30" }
    }
}
