import QtQuick
import Zinto.Ui

// The balance that a reward flies to.
Item {
    id: root

    property string currency: "money"
    property alias text: label.text
    property alias widthScale: stretch.xScale
    readonly property alias icon: icon
    readonly property alias label: label
    readonly property alias sparkles: sparkles
    readonly property color tint: currency === "money" ? Theme.money : Theme.token
    // In the parent's coordinates.
    readonly property point iconCentre: Qt.point(x + icon.x + icon.size / 2, y + height / 2)

    x: (parent.width - width) / 2
    width: 560
    height: 150
    transform: Scale { id: stretch; origin.x: root.width / 2 }

    Glow { anchors.centerIn: icon; size: 440; color: root.tint; opacity: 0.7 }

    Slab {
        anchors.fill: parent
        anchors.leftMargin: 30
        radius: height / 2
        lip: 10
        color: root.tint

        Well { anchors.fill: parent; anchors.margins: 10; radius: height / 2 }
        Label { id: label; objectName: "Balance"; anchors.fill: parent; anchors.leftMargin: 150; anchors.rightMargin: 52; size: 80 }
    }

    CurrencyIcon { id: icon; anchors.verticalCenter: parent.verticalCenter; size: 176; currency: root.currency }
    Burst { id: sparkles; anchors.centerIn: icon; count: 18; speed: 480; gravity: 200; life: 650 }
}
