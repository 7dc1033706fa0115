import QtQuick
import Zinto.Platform
import Zinto.Ui
import Zinto.Wordblock

Item {
    id: root

    required property Cell cell

    anchors.centerIn: parent
    visible: cell && cell.isConditionalRewardCell

    MoneyMark { anchors.centerIn: parent; size: 62; visible: root.cell && root.cell.showsMoneyIcon }
    // Wider than a tile, so that it still shows under a letter.
    RadialFill { anchors.centerIn: parent; width: 128; height: 128; thickness: 10; value: root.cell ? root.cell.moneyTimeUsed : 0; color: "white"; trackColor: Theme.money }
}
