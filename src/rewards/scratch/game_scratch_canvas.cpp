/*
 * Deals a card for a multiplier that is already decided and runs it from opening to closing as one
 * awaitable sequence. Input is off during the opening; then the sequence waits for the cover to be
 * rubbed away, lights the winning frames in turn and closes.
 */
#include "rewards/scratch/game_scratch_canvas.h"

#include "audio/sounds.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "platform/platform_manager.h"

namespace rewards {

engine::Task<> GameScratchCanvas::ActivateCanvas(int won, backend::ScratchCardLimit limit) {
  platform::PlatformManager::SetEventSystem(false);
  const ScratchCard card = DealScratchCard(won, limit.MinAmount, limit.MaxAmount, engine::PlayRandom());
  values = QList<int>(card.values.begin(), card.values.end());
  litFrames = QList<int>();
  SetActive(true);
  // The wait begins before the opening plays, so a raise during the opening is not missed.
  const auto erased = engine::NextRaise(cover->OnEraseCompleted);
  co_await Play(opening);
  platform::PlatformManager::SetEventSystem(true);
  co_await erased;
  co_await OnScratchCompleted(card);
  co_await Play(closing);
  SetActive(false);
}

engine::Task<> GameScratchCanvas::OnScratchCompleted(ScratchCard card) {
  audio::Sound("Rewards/win").Play();
  for (const int frame : card.winningFrames) {
    litFrames = *litFrames << frame;
    co_await Seconds(0.09f);
  }
  foundation::PlayerPrefsManager::OnMultiplierEndedScratched();
  co_await Seconds(0.03f);
  // Not awaited; the pause below gives it 1.2 seconds before the card starts to close.
  Play(confetti);
  co_await Seconds(1.2f);
}

}  // namespace rewards
