/*
 * Cuts frame time into fixed ticks and moves the ring one step in each, towards the target that
 * InitManager raises. That target stops at 95, so the ring reaches 100 only after
 * CompleteSimulatedProgress, and then raises OnSimulatedProgressDone once.
 */
#include "app/startup/loading_controller_ui.h"

#include "app/startup/app_update_manager.h"
#include "app/startup/init_manager.h"
#include "engine/time/clock.h"
#include "foundation/preferences/player_prefs_manager.h"

namespace app {
namespace {

constexpr float TICK_SECONDS = 0.02f;
constexpr float PROGRESS_SPEED = 1.1f;
constexpr float TOTAL_TIME = 3;
constexpr float FULL = 100;

}  // namespace

void LoadingControllerUI::OnCreated() {
  isFirstLoading = !foundation::PlayerPrefsManager::IsPlatformOpenedBefore();
  InitManager::OnLoadingTargetProgressChanged.Listen(this, &LoadingControllerUI::OnTargetProgressChanged);
}

void LoadingControllerUI::CompleteSimulatedProgress() {
  targetProgress_ = FULL;
  isCompleted_ = true;
}

// A tick is no whole number of frames, so what is left over is carried on.
void LoadingControllerUI::OnFrame() {
  for (untickedSeconds_ += engine::clock::DeltaTime(); untickedSeconds_ >= TICK_SECONDS;
       untickedSeconds_ -= TICK_SECONDS) {
    // The time is used up even while the prompt holds the ring, so that the ring does not leap
    // ahead when the prompt closes.
    if (isSimulatedProgressActive_ && !AppUpdateManager::IsUpdatePopUpActive()) Tick();
  }
}

// At 50 ticks a second the ring gains 1.1 / 3, about 0.37, in each: the first 20 percent take 55
// ticks, or 1.1 seconds. Once completed it gains 1.1, so the way from 95 to 100 takes 5 ticks.
void LoadingControllerUI::Tick() {
  fill = currentProgress_ / FULL;
  if (isCompleted_) {
    currentProgress_ += PROGRESS_SPEED;
  } else if (currentProgress_ < targetProgress_) {
    currentProgress_ += PROGRESS_SPEED / TOTAL_TIME;
  }
  percent = static_cast<int>(std::min(currentProgress_, FULL));
  if (currentProgress_ < FULL) return;

  isSimulatedProgressActive_ = false;
  OnSimulatedProgressDone.Raise();
}

}  // namespace app
