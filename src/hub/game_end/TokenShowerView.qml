import QtQuick
import Zinto.Hub
import Zinto.Ui

TokenShower {
    id: root
    flight: CoinFlight { from: root.from; to: root.to; size: 72; reach: 180; duration: 1100 }
}
