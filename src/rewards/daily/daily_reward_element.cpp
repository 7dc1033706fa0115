/*
 * Draws one day of the calendar and carries out its claim. Redraw turns the status and the reward
 * rows into the shown flags, text and pictures. ClaimReward sends the claim while the animation
 * plays, and reports the start and the end through two events, between which the manager keeps the
 * calendar open.
 */
#include "rewards/daily/daily_reward_element.h"

#include <array>

#include "backend/api/user.h"
#include "backend/api/zinto_client_api.h"
#include "backend/providers/user_experience_provider.h"
#include "engine/text/number_text.h"
#include "engine/text/terms.h"
#include "engine/tween/tweens.h"

namespace rewards {
namespace {

using backend::ZintoClientApi;

struct Kind {
  const char* currency;
  const char* term;
};

// By DailyRewardRewardId.
constexpr std::array<Kind, 4> KINDS{{{"token", "Rewards/Tokens"},
                                     {"money", "Rewards/Dollars"},
                                     {"skipads", "Rewards/SkipAds"},
                                     {"wheel", "Rewards/PrizeWheel"}}};
constexpr std::size_t PICTURES = 3;

// Experience is added only after the backend has accepted the claim. Day 3 looks up
// DAILY_REWARD_3; if there is no such action or no user, the claim still counts as accepted.
engine::Task<bool> SendClaim(int dayIndex) {
  if (!co_await ZintoClientApi::ClaimDailyRewards({.DayIndex = dayIndex, .Quantity = 1})) co_return false;
  const auto action = engine::ParseEnum<backend::ExperienceActionType>("DAILY_REWARD_" + QString::number(dayIndex));
  if (const backend::User* user = ZintoClientApi::StaticClient(); user && action) {
    user->ExperienceProvider->UpdateUserExperienceProgress({*action});
  }
  co_return true;
}

}  // namespace

void DailyRewardElement::Initialize(DayStatus status, std::vector<backend::DailyReward> rewards) {
  status_ = status;
  rewards_ = std::move(rewards);
  Redraw();
}

void DailyRewardElement::Redraw() {
  isClaimed = status_ == DayStatus::DayClaimed;
  isClaimable = status_ == DayStatus::DayClaimable;

  QString text;
  std::vector<DayGift> pictures;
  for (const backend::DailyReward& row : rewards_) {
    // The id is an index into KINDS, so anything outside 0 to 3 is passed over instead of read
    // beyond the table.
    if (row.RewardId < 0 || row.RewardId >= std::ssize(KINDS)) continue;
    const Kind& kind = KINDS[row.RewardId];
    const bool isSpin = static_cast<DailyRewardRewardId>(row.RewardId) == DailyRewardRewardId::PrizeWheel;
    // A day is drawn with three rewards at most: the separator stops at the third.
    if (!text.isEmpty() && pictures.size() < PICTURES) text += " + ";
    // The wheel is one spin whatever the row holds, and its term is a name rather than a counted word.
    text += isSpin ? engine::Format("1 {0}", engine::terms::Text(kind.term))
                   : engine::terms::CountText(row.RewardQuantity, kind.term);
    if (pictures.size() < PICTURES) pictures.push_back({kind.currency, row.RewardSize});
  }
  rewardText = text;
  gifts_.Reset(std::move(pictures));
}

engine::Task<> DailyRewardElement::ClaimReward() {
  // One flag covers both the shake and the claim, so presses during either are dropped.
  if (std::exchange(isAnimating_, true)) co_return;
  if (status_ != DayStatus::DayClaimable) {
    co_await engine::tween::ShakePosition(button, 0.35f, {.strength = 10, .vibrato = 30});
    isAnimating_ = false;
    co_return;
  }

  // Set before the event, because its listener looks through the tiles for a claimable day and
  // must not find this one.
  status_ = DayStatus::DayClaimed;
  OnDayClaimStart.Raise();
  // Started here and awaited after the animation, so the two run side by side and the player waits
  // for the longer one, not for their sum.
  const auto answer = SendClaim(dayIndex);
  co_await Play(claimedAnimation);
  const bool isAccepted = co_await answer;
  // Taken back before OnDayClaimEnd, so that the manager's new search finds the day again.
  if (!isAccepted) status_ = DayStatus::DayClaimable;
  isAnimating_ = false;
  OnDayClaimEnd.Raise(isAccepted);
  // The shown flags follow only now, so the tile doesn't turn to its claimed look at the press.
  Redraw();
}

}  // namespace rewards
