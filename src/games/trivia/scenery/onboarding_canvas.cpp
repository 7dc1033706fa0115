/*
 * Starts the slow growth of the welcome picture and hides the canvas at once unless this is the
 * first play.
 */
#include "games/trivia/scenery/onboarding_canvas.h"

#include "engine/tween/tweens.h"
#include "games/trivia/flow/tutorial.h"
#include "games/trivia/flow/ui_manager.h"

namespace trivia {

void OnboardingCanvas::Initialize(UiManager* uiManager) { uiManager_ = uiManager; }

void OnboardingCanvas::OnStarted() {
  // Turns the factor into seconds, by default 5 × 2 = 10, so it must come before the tweens that
  // use it.
  timeForScale *= waitingTime;
  engine::tween::ScaleX(bgImage, wantedScale.x(), timeForScale);
  engine::tween::ScaleY(bgImage, wantedScale.y(), timeForScale);
  if (!tutorial::IsFirstPlay()) DeactivateCanvas();
}

}  // namespace trivia
