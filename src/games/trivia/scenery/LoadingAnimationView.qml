import QtQuick
import Zinto.Trivia
import Zinto.Ui

LoadingAnimation {
    visible: false

    component Ring: Rectangle {
        anchors.centerIn: parent
        height: width
        radius: width / 2
        opacity: 0
        color: "transparent"
        border.width: 14
        border.color: Theme.pink
    }
    component FadeIn: NumberAnimation { property: "opacity"; to: 1; duration: 360; easing.type: Easing.OutCubic }
    component FadeOut: NumberAnimation { property: "opacity"; to: 0; duration: 360; easing.type: Easing.InCubic }

    pulse: SequentialAnimation {
        loops: Animation.Infinite
        PropertyAction { targets: [small, medium, big]; property: "opacity"; value: 0 }
        FadeIn { target: small }
        FadeIn { target: medium }
        FadeIn { target: big }
        PauseAnimation { duration: 300 }
        FadeOut { target: big }
        FadeOut { target: medium }
        FadeOut { target: small }
        PauseAnimation { duration: 300 }
    }
    fadeOut: FadeOut { targets: [small, medium, big] }

    Ring { id: small; width: 90 }
    Ring { id: medium; width: 180 }
    Ring { id: big; width: 270 }
}
