import QtQuick
import Zinto.Ui
import Zinto.Wordsearch

LetterHighlightEffectController {
    objectName: "Hint"

    Rectangle { anchors.fill: parent; radius: 29; color: "transparent"; border.width: 9; border.color: Theme.info }
}
