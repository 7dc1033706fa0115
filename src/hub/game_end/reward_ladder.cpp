/*
 * Fills the reward ladder for a game and plays its progress. InitGameRewardingUi sets the steps
 * and the start of each animation, and PlayGameRewardingUiAnimation later runs them from 0 to 1:
 * unfolding, then ticking and announcing if the game was rewarded.
 */
#include "hub/game_end/reward_ladder.h"

#include <algorithm>

#include "audio/sounds.h"
#include "engine/text/number_text.h"
#include "engine/tween/tweens.h"
#include "hub/game_end/ladder_rules.h"
#include "platform/free_play/free_to_play_manager.h"
#include "platform/games/game.h"

namespace hub {
namespace {

using platform::FreeToPlayManager;

constexpr float STEP_TIME = 0.5f;

}  // namespace

void RewardLadder::InitGameRewardingUi(platform::Game* game, int newLevel, bool isRewarded) {
  engine::tween::KillAll(this);
  // A step beyond the game's own table would promise what is never paid.
  const int steps = std::min(stepCount, static_cast<int>(game->ReturnFreeGameRewards().size()));
  QStringList texts;
  for (int step = 1; step <= steps; ++step)
    texts << engine::NumberText(FreeToPlayManager::ReturnGameReward(game, step));
  rewards = texts;
  level = newLevel;
  // Level 5 scrolls 4 steps, so that step 5 comes first.
  shift = LadderShift(newLevel);
  isAvailable = FreeToPlayManager::IsFreeGameRewardingAvailable(game, newLevel);
  isRewarded_ = isRewarded;
  unfolding = 0;
  // Without a reward both stand at their end value from the start, as the animation returns before
  // it reaches them.
  ticking = isRewarded ? 0 : 1;
  announcing = isRewarded ? 0 : 1;
}

engine::Routine RewardLadder::PlayGameRewardingUiAnimation() {
  // Read when the ladder plays, since an ad and the entrance may have passed since it was set up.
  leftTimeText = LadderResetText(FreeToPlayManager::ReturnFreeGameRewardingResetLeftSeconds());
  co_await engine::tween::To(this, unfolding, 1, STEP_TIME).Ease(QEasingCurve::OutBack);
  if (!isRewarded_) co_return;

  if (level <= (*rewards).size()) {
    endRewardingParticleUi->Pour();
    audio::Sound("Hub/ladderTick").Play();
    co_await engine::tween::To(this, ticking, 1, STEP_TIME).Ease(QEasingCurve::OutBack);
  }
  // The last step has no next one to announce: with 10 rewards, level 10 ticks and then ends.
  if (level < (*rewards).size())
    co_await engine::tween::To(this, announcing, 1, STEP_TIME).Ease(QEasingCurve::OutCubic);
}

}  // namespace hub
