import QtQuick
import Zinto.Trade
import Zinto.Ui

GraphicManager {
    id: root

    required property var newsColors
    readonly property real unit: 150
    readonly property real thickness: 14
    property color tint: newsColors[effect]
    Behavior on tint { ColorAnimation { duration: 750 } }

    objectName: "Chart"
    width: 1000
    height: 660

    Well { anchors.fill: parent; radius: 36; color: "#061026"; border.width: 6; border.color: root.tint }

    Item {
        id: window
        anchors.fill: parent
        anchors.margins: 16
        clip: true

        // One cell larger than the window on each side, so that it can wrap unseen.
        Item {
            x: (root.slideX % 1 - 1) * root.unit
            y: (-root.frameY % 1 - 1) * root.unit
            opacity: 0.16

            Repeater {
                model: 9
                Rectangle { required property int index; x: index * root.unit; width: 3; height: 7 * root.unit; color: root.tint }
            }
            Repeater {
                model: 7
                Rectangle { required property int index; y: index * root.unit; width: 9 * root.unit; height: 3; color: root.tint }
            }
        }

        Item {
            x: root.slideX * root.unit
            y: window.height - root.slideY * root.unit

            Repeater {
                model: root.segments

                Item {
                    id: segment

                    required property var row
                    readonly property real across: (row.to.x - row.from.x) * root.unit
                    readonly property real down: (row.from.y - row.to.y) * root.unit

                    x: row.from.x * root.unit
                    y: -row.from.y * root.unit
                    rotation: Math.atan2(down, across) * 180 / Math.PI

                    Rectangle {
                        x: -radius
                        y: -radius
                        width: Math.hypot(segment.across, segment.down) + height
                        height: root.thickness
                        radius: height / 2
                        color: root.tint
                    }
                }
            }

            Item {
                x: root.tip.x * root.unit
                y: -root.tip.y * root.unit

                Rectangle { anchors.centerIn: parent; width: 72; height: 72; radius: 36; color: root.tint; opacity: 0.3 }
                Rectangle { anchors.centerIn: parent; width: 32; height: 32; radius: 16; color: "white" }
            }

            Repeater {
                model: root.indicators

                Picture {
                    required property var row

                    objectName: row.isBuy ? "BuyMarker" : "SellMarker"
                    x: row.at.x * root.unit - width / 2
                    y: -row.at.y * root.unit - height + 8
                    width: 60
                    height: 76
                    source: row.isBuy ? "art/buy-marker.svg" : "art/sell-marker.svg"
                }
            }
        }
    }
}
