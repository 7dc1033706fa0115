#pragma once

#include "games/trivia/boosters/booster_manager.h"
#include "games/trivia/cards/question_canvas.h"
#include "games/trivia/ladder/question_bar_canvas.h"
#include "games/trivia/menu/endless_popup.h"
#include "games/trivia/menu/menu_canvas.h"
#include "games/trivia/scenery/end_screen.h"
#include "games/trivia/scenery/loading_animation.h"
#include "games/trivia/scenery/onboarding_canvas.h"

namespace trivia {

// The pieces of screen that the states work.
class UiManager : public engine::Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(TriviaUi)
  AUTHORED(trivia::MenuCanvas*, menuCanvas)
  AUTHORED(trivia::QuestionCanvas*, questionCanvas)
  AUTHORED(trivia::QuestionBarCanvas*, questionBarCanvas)
  AUTHORED(trivia::BoosterManager*, boosterManager)
  AUTHORED(trivia::EndlessPopup*, endlessPopup)
  AUTHORED(trivia::EndScreen*, endScreen)
  AUTHORED(trivia::OnboardingCanvas*, onboardingCanvas)
  AUTHORED(trivia::LoadingAnimation*, loadingAnimation)
  AUTHORED(QObject*, tier1BoosterEffect)
  AUTHORED(QObject*, tier2BoosterEffect)
  AUTHORED(QObject*, tier3BoosterEffect)
  // Money flies from here.
  AUTHORED(QQuickItem*, correctAnswerBoosterObject)
};

}  // namespace trivia
