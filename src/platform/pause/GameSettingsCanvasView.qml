import QtQuick
import QtQuick.Layouts
import Zinto.Platform
import Zinto.Ui

GameSettingsCanvas {
    id: root

    anchors.fill: parent
    musicButton: music.button
    soundButton: sound.button
    hapticButton: haptic.button
    continueButton: resume
    exitButton: leave

    opening: SequentialAnimation {
        ParallelAnimation {
            NumberAnimation { target: frame.card; property: "opacity"; from: 0; to: 1; duration: 300; easing.type: Easing.OutCubic }
            NumberAnimation { target: frame.dimmer; property: "opacity"; from: 0; to: 0.9; duration: 300 }
            NumberAnimation { target: frame.card; property: "scale"; from: 0.5; to: 1.01; duration: 300; easing.type: Easing.OutCubic }
        }
        NumberAnimation { target: frame.card; property: "scale"; to: 1; duration: 100; easing.type: Easing.OutCubic }
    }

    // The dimmer lets taps through until it has begun to show.
    Blocker { visible: root.isSettingsCanvasActive }

    PopupFrame {
        id: frame
        objectName: "PausePanel"
        visible: root.isSettingsCanvasActive
        title: qsTrId("Pause/Title")
        popsIn: false
        dimmer.color: Qt.alpha(Theme.shade, 1)

        Well {
            Layout.fillWidth: true
            implicitHeight: 240

            BodyText { y: 22; width: parent.width; size: 36; color: Theme.quiet; term: "Pause/Score" }
            Label { objectName: "Score"; x: 32; y: 74; width: parent.width - 64; size: 140; color: Theme.token; text: root.score }
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 30

            SettingSwitch { id: music; button.objectName: "Music"; isOn: root.musicOn; icon: "music"; term: "Pause/Music" }
            SettingSwitch { id: sound; button.objectName: "Sound"; isOn: root.soundOn; icon: "sound"; term: "Pause/Sound" }
            SettingSwitch { id: haptic; button.objectName: "Haptics"; isOn: root.hapticOn; icon: "vibrate"; term: "Pause/Haptics" }
        }

        SlabButton { id: resume; objectName: "Continue"; Layout.fillWidth: true; icon: "play"; term: "Pause/Continue" }
        SlabButton { id: leave; objectName: "Exit"; Layout.fillWidth: true; implicitHeight: 130; color: Theme.muted; term: "Pause/Exit" }
    }
}
