/*
 * Runs the lessons as coroutines beside the round: two onboarding panels, then the booster
 * lessons. Each one waits until the table is playing, stops it under a reason of its own and lifts
 * that reason at the end. The preferences remember what has been taught.
 */
#include "engine/core/log.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "games/cube/cube_game.h"

namespace cube {
namespace {

using foundation::AnalyticsManager;
using Prefs = foundation::PlayerPrefsManager;

constexpr auto GAME = foundation::GameName::k2048;
constexpr int CUBES_BEFORE_THIRD_LESSON = 4;

}  // namespace

// Play goes on 0.2 seconds after a panel closes, and with the 1.8 after that the money panel comes
// about two seconds behind the first.
engine::Routine ParentGameManager::Onboard() {
  AnalyticsManager::SendGameTutorialStepEvent(1);
  for (TapPanel* panel : {onboardingCanvas.data(), moneyCanvas.data()}) {
    co_await Until([this] { return table_->IsGamePlaying(); });
    table_->SetStopped(Stop::Onboarding, true);
    engine::log::Info("2048 On Boarding Canvas activated!");
    co_await panel->Show();
    engine::log::Info("2048 On Boarding, close button action");
    co_await Seconds(0.2f);
    table_->SetStopped(Stop::Onboarding, false);
    co_await Seconds(1.8f);
  }
}

// The first lesson opens all three boosters. The other two are for a player who has had only that one stored.
engine::Routine ParentGameManager::TeachBoosters() {
  // Read before the lesson, because Teach stores this flag for the mergy cube and a later read
  // would send a new player on to the sweeper.
  const bool knowsFirst = Prefs::IsGameTutorialAndOneBoosterTutorialDone(GAME);
  if (knowsFirst && Prefs::IsGameTwoBoosterTutorialDone(GAME)) co_return;

  co_await Until([this] {
    return table_->IsGamePlaying() && boosterManager->isShown && table_->HasSettledCubeBefore(layout::LESSON_BORDER_Z);
  });
  co_await Teach(knowsFirst ? Booster::Bomb : Booster::Mergy);
  if (!knowsFirst) co_return;

  // Restarts the count, so that just the cubes handed out after the bomb's lesson bring the next
  // one.
  cubesHandedOut_ = 0;
  co_await Until([this] { return table_->IsGamePlaying() && cubesHandedOut_ >= CUBES_BEFORE_THIRD_LESSON; });
  co_await Teach(Booster::LaneCleaner);
}

engine::Routine ParentGameManager::Teach(Booster booster) {
  platform::BaseBoosterButton* button = boosterManager->ButtonOf(booster);
  // Leaves before the table is stopped or anything is stored.
  if (!button->IsInitialized()) co_return;

  table_->SetStopped(Stop::Lesson, true);
  boosterManager->isTeaching = true;
  guide->Show({.term = button->boosterData->boosterInformation, .target = button});
  co_await Seconds(1);
  button->PlayUnlock();
  co_await Seconds(0.55f);

  button->SetButtonAsUsable();
  if (booster == Booster::Mergy) {
    Prefs::SetGameTutorialAndOneBoosterTutorialDone(GAME);
    for (platform::BaseBoosterButton* other : boosterManager->BoosterButtons()) other->SetButtonAsUsable();
  }
  // Stored before the click is awaited, so a player who leaves in the middle of the lesson is not
  // taught it again.
  Prefs::SetGameTwoBoosterTutorialDone(GAME);

  co_await engine::NextRaise(boosterManager->OnBoosterClick);
  AnalyticsManager::SendGameTutorialStepEvent(1 + static_cast<int>(booster));
  guide->Hide();
  boosterManager->isTeaching = false;
  table_->SetStopped(Stop::Lesson, false);
}

}  // namespace cube
