import QtQuick
import Zinto.Bingo
import Zinto.Ui

BallManager {
    width: 1000
    height: 260

    Well { x: 130; y: 45; width: 870; height: 170; radius: 85; border.width: 5; border.color: "#5fa8ff" }
    Well { width: 260; height: 260; radius: 130; border.width: 5; border.color: "#5fa8ff" }
}
