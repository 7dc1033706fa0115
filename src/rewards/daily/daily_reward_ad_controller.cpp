/*
 * Offers a bonus after a claimed day and pays it out once. ActivateController chooses the offer
 * from the claimed amounts, AdsButtonAction waits for the ad or the credit, and GiveReward pays
 * through the backend client and raises OnRewardGiven. The flag isClickAvailable ties these
 * together: it is set with an offer and cleared with the payment.
 */
#include "rewards/daily/daily_reward_ad_controller.h"

#include "ads/ads_manager.h"
#include "backend/api/zinto_client_api.h"
#include "engine/text/terms.h"
#include "engine/tween/tweens.h"
#include "foundation/analytics/analytics_utility.h"
#include "overlays/popups/popup_manager.h"
#include "platform/platform_manager.h"

namespace rewards {
namespace {

using ads::RewardedType;
using backend::ZintoClientApi;
using foundation::TransactionType;
using foundation::ZintoReceiveType;

// Paid in Zinto, although the day itself gave money.
constexpr float MONEY_DAY_BONUS = 50;

void GiveZinto(ZintoReceiveType type, float amount) {
  foundation::AnalyticsUtility::SendZintoReceivedEvent(type, amount);
  ZintoClientApi::UpdateZinto({amount, TransactionType::Ads});
}

}  // namespace

void DailyRewardAdController::ActivateController(const ClaimedAmounts& claimed) {
  const auto offer = [this](RewardedType placement, const char* term) {
    rewardedType_ = placement;
    infoTerm = term;
    isClickAvailable = true;
    ads::AdsManager::IsRewardedTypeAvailable(placement);
  };

  claimed_ = claimed;
  type_ = ReturnDailyRewardAdType(claimed);
  // Cleared before the choice, so that the types None and All, which have no branch below, leave
  // the button without effect.
  isClickAvailable = false;
  // A money day shows tokens too, since its bonus is Zinto.
  currency = type_ == DailyRewardAdType::SkipAds ? "skipads" : "token";
  CheckButtonCondition();
  if (type_ == DailyRewardAdType::SoftDollar) {
    offer(RewardedType::DailyRewardsZintoReward, "DailyRewardAdsZintoRewardText");
  } else if (type_ == DailyRewardAdType::Zinto) {
    offer(RewardedType::DailyRewardsDoubleZinto, "DailyRewardAdsDoubleZintoText");
  } else if (type_ == DailyRewardAdType::SkipAds) {
    offer(RewardedType::DailyRewardsDoubleSkipAds, "DailyRewardAdsDoubleSkipAdsText");
  }
  setScale(0);
  engine::tween::Scale(this, 1, 0.25f).Ease(QEasingCurve::OutBack);
}

void DailyRewardAdController::ResetUi() {
  engine::tween::KillAll(this);
  setScale(0);
}

engine::Task<> DailyRewardAdController::AdsButtonAction() {
  if (!*isClickAvailable) co_return;
  // Blocks a second press while the first is still waiting for its outcome.
  adsButton->SetInteractable(false);
  const ads::AdOutcome outcome = co_await WatchOrSkip(rewardedType_);
  adsButton->SetInteractable(true);
  if (outcome == ads::AdOutcome::Watched) platform::PlatformManager::SetEventSystem(true);

  if (IsEarned(outcome)) {
    OnRewardSuccess();
  } else {
    // Only NotWatched brings up the message; other outcomes that earn nothing end silently.
    OnRewardFail(outcome == ads::AdOutcome::NotWatched);
  }
}

void DailyRewardAdController::OnRewardSuccess() {
  // One bonus for each claimed day.
  if (*isClickAvailable) GiveReward();
}

void DailyRewardAdController::OnRewardFail(bool isFromAds) {
  if (!isFromAds) return;
  overlays::PopupManager::ShowPopup({.message = engine::terms::Text("Rewards/AdFailed")});
  ads::AdsManager::IsRewardedTypeAvailable(rewardedType_);
}

void DailyRewardAdController::GiveReward() {
  // Cleared before paying, so that a further success for the same day finds nothing to give.
  isClickAvailable = false;
  infoTerm = "Rewards/ComeBack";
  if (type_ == DailyRewardAdType::SkipAds) {
    // Pays the claimed amount once more: a day of 2 credits brings another 2, so 4 in all.
    ZintoClientApi::UpdateSkipAds({claimed_.skipAds, TransactionType::Ads});
  } else if (type_ == DailyRewardAdType::Zinto) {
    GiveZinto(ZintoReceiveType::DailyRewardsDoubleZinto, claimed_.zinto);
  } else {
    // Only a money day gets here, because None and All never make the button available.
    GiveZinto(ZintoReceiveType::DailyRewardsZintoReward, MONEY_DAY_BONUS);
  }
  OnRewardGiven.Raise();
}

}  // namespace rewards
