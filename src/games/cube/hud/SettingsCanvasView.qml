import QtQuick
import QtQuick.Templates as T
import Zinto.Cube
import Zinto.Ui

// The tuning panel. It stays switched off in the game.
SettingsCanvas {
    id: root

    component TuningSlider: T.Slider {
        id: slider

        property string term

        width: 800
        height: Theme.touch
        background: ProgressBar { y: (slider.height - height) / 2; width: slider.width; value: slider.visualPosition }
        handle: Slab {
            x: slider.visualPosition * (slider.width - width)
            y: (slider.height - height) / 2
            width: 90
            height: 90
            radius: 45
            color: Theme.paper
        }

        Label { anchors.bottom: parent.top; width: parent.width; term: slider.term; size: Theme.bodySize }
    }

    objectName: "Tuning"
    anchors.fill: parent
    visible: false
    enabled: false
    resumeButton: resume
    saveButton: save

    Dimmer { anchors.fill: parent }

    Panel {
        anchors.centerIn: parent
        width: 920
        height: 760

        Column {
            anchors.centerIn: parent
            spacing: 90

            TuningSlider {
                term: "Cube/Smoothing"
                from: 1
                to: 30
                value: root.inputSlider
                onMoved: root.SetInputValue(value)
            }

            TuningSlider {
                term: "Cube/ThrowPower"
                from: 1
                to: 30
                value: root.frictionSlider
                onMoved: root.SetFrictionSliderValue(value)
            }

            Row {
                spacing: 40

                SlabButton { id: resume; objectName: "Resume"; width: 380; term: "Cube/Resume"; color: Theme.muted }
                SlabButton { id: save; objectName: "Save"; width: 380; term: "Cube/Save" }
            }
        }
    }
}
