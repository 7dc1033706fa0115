import QtQuick
import Zinto.Ball
import Zinto.Ui

// One piece of the pitch, centred on its place. Sizes are world units, as the table's shapes are.
Item {
    id: root

    required property PieceLook modelData
    required property real unit

    readonly property string kind: modelData.kind
    readonly property real span: ({ ball: 0.4, bumper: 0.64, pad: 0.52, portal: 0.6, keeper: 0.6, player: 0.5,
                                    obstacle: 0.36, spider: 0.66, star: 0.36, money: 0.56, lamp: 0.34 })[kind] || 0
    readonly property string art: ({ bumper: "bumper", pad: "pad", portal: "portal", player: "player",
                                     obstacle: "obstacle", spider: "spider", star: "star", money: "money" })[kind] || ""

    x: modelData.centre.x
    y: modelData.centre.y
    z: modelData.order
    visible: modelData.isShown && kind !== "edge" && kind !== "canal" && kind !== "triangle" && kind !== "tunnel"
    opacity: modelData.alpha
    rotation: kind === "flipper" ? 0 : modelData.rotation

    transform: Scale { xScale: root.kind === "flipper" ? 1 : root.modelData.scaleX; yScale: root.kind === "flipper" ? 1 : root.modelData.scaleY }

    // Only the kind's own look is made: a pitch holds a hundred pieces, and a look for every kind in each of them
    // stalled the game's opening.
    Loader {
        sourceComponent: ({ ball: ballLook, lamp: lampLook, flipper: flipperLook, keeper: keeperLook,
                            money: moneyLook, portal: portalLook })[root.kind] || (root.art !== "" ? artLook : null)
    }

    Component {
        id: artLook

        Picture {
            x: -width / 2
            y: -height / 2
            width: root.span * root.unit
            height: width
            source: "art/" + root.art + ".svg"
        }
    }

    Component {
        id: portalLook

        Picture {
            x: -width / 2
            y: -height / 2
            width: root.span * root.unit
            height: width
            source: "art/portal.svg"
            opacity: root.modelData.variant === 0 ? 0.9 : 1

            RotationAnimation on rotation {
                running: root.visible
                from: 0; to: 360; duration: 2400; loops: Animation.Infinite
            }
        }
    }

    Component {
        id: moneyLook

        Item {
            Picture {
                x: -width / 2
                y: -height / 2
                width: root.span * root.unit
                height: width
                source: "art/money.svg"
            }

            Picture {
                visible: root.modelData.variant === 1
                x: -width / 2
                y: -height / 2
                width: root.span * root.unit * 1.2
                height: width
                source: "art/ice.svg"
            }
        }
    }

    Component {
        id: keeperLook

        Picture {
            x: -width / 2
            y: -height / 2
            width: root.span * root.unit
            height: width
            source: root.modelData.variant === 1 ? "art/keeper_enemy.svg" : "art/keeper.svg"
        }
    }

    Component {
        id: ballLook

        BallLook {
            size: 0.4 * root.unit
            inner: root.modelData.inner
        }
    }

    Component {
        id: lampLook

        Rectangle {
            x: -width / 2
            y: -height / 2
            width: root.span * root.unit
            height: width
            radius: width / 2
            color: root.modelData.isLit ? Theme.token : "#401b1147"
            border.width: 5
            border.color: root.modelData.isLit ? "#fff3c4" : "#80f4efff"

            Rectangle {
                anchors.centerIn: parent
                visible: root.modelData.isLit
                width: parent.width * 1.7
                height: width
                radius: width / 2
                color: "#40ffc53d"
            }
        }
    }

    Component {
        id: flipperLook

        Item {
            rotation: root.modelData.rotation

            Picture {
                x: root.modelData.variant === 1 ? -width + 0.15 * root.unit : -0.15 * root.unit
                y: -height / 2
                width: 1.57 * root.unit
                height: 0.3 * root.unit
                source: "art/flipper.svg"
                mirror: root.modelData.variant === 1
            }
        }
    }
}
