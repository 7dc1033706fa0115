#pragma once

#include <vector>

#include "backend/api/models/rewards.h"

namespace rewards {

enum class DailyRewardRewardId { Zinto, SoftDollar, SkipAds, PrizeWheel };
enum class DayStatus { DayClaimed, DayClaimable, DayUnclaimable };
enum class DailyRewardAdType { None, SoftDollar, Zinto, SkipAds, All };

inline constexpr int WHEEL_DAY = 7;

struct ClaimedAmounts {
  float softDollar = 0;
  float zinto = 0;
  int skipAds = 0;
};

// Days are spans of 24 hours from the start date, and count from 1.
DayStatus GetDayStatus(const backend::DailyRewardStatusResponse& status, int dayIndex, const QDateTime& now);
// A later row of a kind replaces an earlier one.
ClaimedAmounts AmountsOf(const std::vector<backend::DailyReward>& rows);
DailyRewardAdType ReturnDailyRewardAdType(const ClaimedAmounts& claimed);

}  // namespace rewards
