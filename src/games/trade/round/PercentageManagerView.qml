import QtQuick
import Zinto.Trade
import Zinto.Ui

PercentageManager {
    id: root

    width: 1000
    height: 120

    Row {
        spacing: 20

        Repeater {
            model: [10, 25, 50, 75, 100]

            SlabButton {
                required property int modelData

                objectName: "Share" + modelData
                width: 184
                height: root.height
                term: "Trade/Share"
                args: [modelData]
                size: 48
                color: root.lit === modelData ? Theme.token : "#1d5480"
                textColor: root.lit === modelData ? Theme.ink : "white"
                onClicked: root.ChangePercentage(modelData)
            }
        }
    }
}
