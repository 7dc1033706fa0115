/*
 * Runs each lesson as a coroutine that a round event starts. A lesson goes through
 * ActivateTutorialPanel, which waits its turn, holds the round and comes back once the panel is
 * closed; the daub and claim lessons then make the player's move. The coroutines share
 * tutorialIndex: CloseTutorial sets it to 0, which ends the open panel's wait and lets a queued
 * one in.
 */
#include "games/bingo/hud/tutorial.h"

#include "foundation/analytics/analytics_manager.h"
#include "platform/platform_manager.h"

namespace bingo {

using foundation::AnalyticsManager;
using platform::PlatformManager;

void Tutorial::OnStarted() {
  closeButton->OnClick.Listen(this, &Tutorial::CloseTutorial);
  game->OnGameOver.Listen(this, &Tutorial::CloseTutorial);
  boosterManager->OnTutorialBoosterOffered.Listen(this, &Tutorial::TeachBooster);
  boosterManager->OnTutorialBoosterUsed.Listen(this, &Tutorial::CloseTutorial);
  // The booster listeners above stay in place at every stage, since TeachBooster checks for itself
  // whether its lesson is due.
  if (game->stage != TutorialStage::FirstGame) return;

  game->OnCinkoActivated.Listen(this, &Tutorial::TeachClaim);
  ballManager->OnFirstBallArrived.Listen(this, [this] { TeachDaub(1, FIRST_LESSON_CELL, tutorial_1_LocalizationKey); });
  ballManager->OnSecondLessonBallDrawn.Listen(this, [this] {
    // The app owns the switching on, which must come even if the game has gone.
    PlatformManager::SetEventSystem(false);
    engine::DelayedGameCall(engine::App(), 0.25f, [] { PlatformManager::SetEventSystem(true); });
    engine::DelayedGameCall(this, 0.25f, [this] { TeachDaub(2, SECOND_LESSON_CELL, tutorial_4_LocalizationKey); });
  });
}

engine::Routine Tutorial::TeachDaub(int index, int cell, QString term) {
  if (!co_await ActivateTutorialPanel(index, {.term = term, .target = tileManager->TileAt(cell)})) co_return;
  tileManager->MarkRightTile(cell);
  AnalyticsManager::SendGameTutorialStepEvent(index);
}

engine::Routine Tutorial::TeachClaim() {
  // The exchange lets the first completed line alone teach the claim; later lines find false.
  if (!std::exchange(isFirstBingoActive_, false)) co_return;
  if (!co_await ActivateTutorialPanel(3,
                                      {.term = tutorial_2_LocalizationKey, .target = bingoButton, .showsHand = false}))
    co_return;
  BingoActivateForTutorial();
}

void Tutorial::BingoActivateForTutorial() {
  game->CalculateBingoScore();
  game->SetFirstTutorialDone();
  AnalyticsManager::SendGameTutorialStepEvent(3);
}

engine::Routine Tutorial::TeachBooster() {
  co_await Seconds(0.1f);
  if (!game->IsBoosterLessonDue() || tutorialIndex != 0) co_return;
  ActivateTutorialPanel(
      4, {.term = tutorial_3_LocalizationKey, .target = boosterManager->boosterButton.get(), .showsHand = false});
}

engine::Task<bool> Tutorial::ActivateTutorialPanel(int index, platform::TutorialGuide::Step step) {
  // Lessons that overlap queue here, as one panel can be open at a time.
  co_await Until([this] { return tutorialIndex == 0; });
  if (game->HasEnded()) co_return false;
  game->StopGame(GameManager::Hold::Tutorial);
  tutorialIndex = index;
  guide->Show(step);
  const engine::Tween unlock = engine::DelayedGameCall(this, 1, [this] { canClose = true; });
  // Compared with its own index and not with 0, so the wait ends even if a queued panel has taken
  // the slot meanwhile.
  co_await Until([this, index] { return tutorialIndex != index; });
  // A panel closed within its first second would otherwise leave a timer that unlocks the next
  // panel early.
  unlock.Kill();
  co_return !game->HasEnded();
}

// Also runs on game over or booster use with no panel open; ResumeGame then finds no hold to
// remove and raises nothing.
void Tutorial::CloseTutorial() {
  tutorialIndex = 0;
  canClose = false;
  guide->Hide();
  game->ResumeGame(GameManager::Hold::Tutorial);
}

}  // namespace bingo
