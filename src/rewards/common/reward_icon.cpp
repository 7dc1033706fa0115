/*
 * Loops the icon's animations; the counter never goes back, so from the fifth sway on each brings
 * a jump.
 */
#include "rewards/common/reward_icon.h"

#include "engine/core/random.h"

namespace rewards {

engine::Routine RewardIcon::Idle() {
  constexpr float REST_SECONDS = 2;

  co_await Play(opening);
  while (true) {
    co_await Seconds(REST_SECONDS);
    co_await Play(staticLoop);
    if (++staticLoopAnimCounter_ > engine::PlayRandom().Int(2, 4)) co_await Play(dynamicLoop);
  }
}

}  // namespace rewards
