#include "games/wordsearch/rules/conditional_reward_controller.h"

#include <algorithm>
#include <array>

namespace wordsearch {

namespace {

using Chances = ConditionalRewardController::Chances;

// A success draws the due streak from `streak` to `lastStreak`; where the two meet, nothing is drawn.
struct Threshold {
  int streak;
  int lastStreak;
  bool (Chances::*roll)() const;
};

constexpr std::array<Threshold, 4> THRESHOLDS{{
    {3, 5, &Chances::IsFirstConditionAppear},
    {8, 11, &Chances::IsSecondConditionAppear},
    {14, 17, &Chances::IsThirdConditionAppear},
    {20, 20, &Chances::IsFourthConditionAppear},
}};

}  // namespace

bool ConditionalRewardController::IsRewardAvailable(int streakCount, const Chances& chances, engine::Random& random) {
  const auto threshold = std::ranges::find(THRESHOLDS, streakCount, &Threshold::streak);
  if (threshold == THRESHOLDS.end()) return isRewardAvailable_;

  isRewardAvailable_ = (chances.*threshold->roll)();
  if (isRewardAvailable_) {
    rewardStreakCount_ = threshold->streak == threshold->lastStreak
                             ? threshold->streak
                             : random.Int(threshold->streak, threshold->lastStreak + 1);
  }
  // An earlier draw of this very streak outlives a failed roll.
  return rewardStreakCount_ == streakCount;
}

}  // namespace wordsearch
