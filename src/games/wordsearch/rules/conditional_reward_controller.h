#pragma once

#include "engine/core/random.h"
#include "foundation/remote_config/remote_config_records.h"

namespace wordsearch {

// Decides at which streaks the reward word is hidden in the grid.
class ConditionalRewardController {
 public:
  using Chances = foundation::LexovaGameConditionalRewardSettingsConfig;

  // Once for each board. At the four thresholds it rolls, and on success draws the streak at which the word is due.
  bool IsRewardAvailable(int streakCount, const Chances& chances, engine::Random& random);
  int RewardStreakCount() const { return rewardStreakCount_; }

 private:
  int rewardStreakCount_ = 0;
  bool isRewardAvailable_ = false;
};

}  // namespace wordsearch
