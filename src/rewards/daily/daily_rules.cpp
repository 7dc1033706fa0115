/*
 * Works out the calendar's rules from plain values: a day's status, the amounts in its rows, and
 * the kind of bonus those amounts allow.
 */
#include "rewards/daily/daily_rules.h"

#include <algorithm>

#include "engine/text/number_text.h"
#include "foundation/extensions/math_extensions.h"

namespace rewards {

DayStatus GetDayStatus(const backend::DailyRewardStatusResponse& status, int dayIndex, const QDateTime& now) {
  // Tested first, so that today stops being claimable once it has been claimed.
  if (status.DaysClaimed && std::ranges::count(*status.DaysClaimed, dayIndex) > 0) return DayStatus::DayClaimed;
  // With 47 hours gone, one full span has passed and today is day 2; day 1, if unclaimed, can no
  // longer be claimed.
  const int today = foundation::DaysBetween(status.StartDate, now) + 1;
  return dayIndex == today ? DayStatus::DayClaimable : DayStatus::DayUnclaimable;
}

ClaimedAmounts AmountsOf(const std::vector<backend::DailyReward>& rows) {
  ClaimedAmounts amounts;
  for (const backend::DailyReward& row : rows) {
    const auto kind = static_cast<DailyRewardRewardId>(row.RewardId);
    if (kind == DailyRewardRewardId::Zinto) amounts.zinto = row.RewardQuantity;
    if (kind == DailyRewardRewardId::SoftDollar) amounts.softDollar = row.RewardQuantity;
    // Credits are whole, so a quantity of 2.9 counts as 2.
    if (kind == DailyRewardRewardId::SkipAds) amounts.skipAds = engine::TruncateToInt(row.RewardQuantity);
  }
  return amounts;
}

DailyRewardAdType ReturnDailyRewardAdType(const ClaimedAmounts& claimed) {
  // Counts the kinds with an amount above zero. Money with Zinto makes 2 and gives None, as does a
  // day with only the wheel, which makes 0.
  const int kinds = (claimed.softDollar > 0) + (claimed.zinto > 0) + (claimed.skipAds > 0);
  if (kinds != 1) return kinds == 3 ? DailyRewardAdType::All : DailyRewardAdType::None;
  if (claimed.softDollar > 0) return DailyRewardAdType::SoftDollar;
  return claimed.zinto > 0 ? DailyRewardAdType::Zinto : DailyRewardAdType::SkipAds;
}

}  // namespace rewards
