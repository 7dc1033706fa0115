import QtQuick
import Zinto.Trivia
import Zinto.Ui

LoadingAnimation {
    id: root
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
    component FadeIn: NumberAnimation { property: "opacity"; to: 1; duration: root.loadingFadeTime; easing.type: root.loadingFadeInEase }
    component FadeOut: NumberAnimation { property: "opacity"; to: 0; duration: root.loadingFadeTime; easing.type: root.loadingFadeOutEase }

    pulse: SequentialAnimation {
        loops: Animation.Infinite
        PropertyAction { targets: [smallCircleRenderer, mediumCircleRenderer, bigCircleRenderer]; property: "opacity"; value: 0 }
        FadeIn { target: smallCircleRenderer }
        FadeIn { target: mediumCircleRenderer }
        FadeIn { target: bigCircleRenderer }
        PauseAnimation { duration: 300 }
        FadeOut { target: bigCircleRenderer }
        FadeOut { target: mediumCircleRenderer }
        FadeOut { target: smallCircleRenderer }
        PauseAnimation { duration: 300 }
    }
    fadeOut: FadeOut { targets: [smallCircleRenderer, mediumCircleRenderer, bigCircleRenderer] }

    Ring { id: smallCircleRenderer; width: 90 }
    Ring { id: mediumCircleRenderer; width: 180 }
    Ring { id: bigCircleRenderer; width: 270 }
}
