import Zinto.Ui

SlabButton {
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    color: Theme.accent
    size: height * 0.48
    lip: 9
    feedBack.type: ButtonInteractionFeedBack.Large
}
