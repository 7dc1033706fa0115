#pragma once

#include <optional>

#include "engine/time/routine.h"
#include "foundation/enums.h"
#include "overlays/effects/reward_effect_request.h"

namespace platform {

// The money that turns up inside free games and duels. A game says when its condition is met; this decides whether it
// may still be earned, celebrates it, adds it up and reports it once, at the end. Every game's reward id is 0.
class ConditionalRewardManager {
 public:
  static inline const QString DAILY_LIMIT_KEY = "conditional_reward_daily_earn_limit";

  // Ask before putting money on the board.
  static engine::Task<bool> CheckConditionalRewardAvailability(foundation::GameName gameName, int gameRewardId = 0);
  // The game fills in the effect's kind and place. Only a refusal calls back, with false.
  static engine::Task<> EarnConditionalReward(foundation::GameName gameName, int gameRewardId,
                                              overlays::RewardEffectRequest rewardEffectRequest, float quantity = 1,
                                              engine::Callback<bool> onResult = {});
  // At most once in a game, and never retried: a repeat could pay twice. With nothing to send there is no callback.
  static engine::Task<> FlushEarnedConditionalRewards(int multiplier, engine::Callback<bool> onResult = {});
  // Every opening of a game does this.
  static void ResetEarnings();

  // Of the current or last game: with the scratch card's factor, and without.
  static float TotalRewardAmount();
  static float TotalRawRewardAmount();
  static float EarnQuantity();
  static float LastRewardAmount();

  // The limits are fetched at first use and after each flush, and not lowered in between.
  static engine::Task<> UpdateUserConditionalRewardLimits();
  static bool IsConditionalRewardClaimable(foundation::GameName gameName, int gameRewardId);
  // Nothing when the backend's setting is no number.
  static std::optional<float> GetDailyEarnLimit();

  static void SendConditionalRewardEvents(foundation::GameName gameName, float amount, float multiplier);
};

}  // namespace platform
