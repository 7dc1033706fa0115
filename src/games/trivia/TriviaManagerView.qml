import QtQuick
import Zinto.Platform
import Zinto.Trivia
import Zinto.Ui

TriviaManager {
    objectName: "Trivia"
    anchors.fill: parent
    uiManager: screen

    GameAmbiencePlayer { ambienceSoundGroup: "Trivia/ambience" }

    TriviaUi {
        id: screen
        anchors.fill: parent
        menuCanvas: menu
        questionCanvas: cards
        questionBarCanvas: ladder
        boosterManager: boosters
        endlessPopup: endless
        endScreen: end
        onboardingCanvas: welcome
        loadingAnimation: loading
        tier1BoosterEffect: changeEffect.flash
        tier2BoosterEffect: correctEffect.flash
        tier3BoosterEffect: fiftyEffect.flash
        correctAnswerBoosterObject: correctEffect

        TriviaBackdrop {}
        QuestionCanvasView { id: cards }
        MenuCanvasView { id: menu }
        BoosterEffect { id: changeEffect; picture: "art/change-question.svg"; color: Theme.info }
        BoosterEffect { id: correctEffect; picture: "art/correct-answer.svg"; color: Theme.go }
        BoosterEffect { id: fiftyEffect; picture: "art/fifty-fifty.svg"; color: Theme.orange }
        BoosterManagerView { id: boosters }
        QuestionBarCanvasView { id: ladder }
        EndlessPopupView { id: endless }
        EndScreenView { id: end }
        LoadingAnimationView { id: loading; anchors.centerIn: parent }
        OnboardingCanvasView { id: welcome }
    }
}
