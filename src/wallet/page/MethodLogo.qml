import QtQuick
import Zinto.Engine
import Zinto.Ui

// A payout method's picture, with a bank in its place until that has arrived.
Bitmap {
    id: root
    width: 150
    height: width
    radius: width * 0.24

    Picture { anchors.fill: parent; visible: !root.hasImage; source: "art/bank.svg" }
}
