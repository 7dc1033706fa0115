/*
 * Doubles the score's tokens in return for an ad or a skip. ActivateButton arms a hidden button,
 * AnimateButton grows it and opens it to clicks, and a click waits for the outcome, credits the
 * amount and raises OnDoubled.
 */
#include "hub/game_end/free_game_end_double_zinto_button.h"

#include "ads/ads_manager.h"
#include "engine/tween/tweens.h"
#include "foundation/analytics/analytics_utility.h"
#include "hub/game_end/token_rewards.h"
#include "platform/platform_manager.h"

namespace hub {
namespace {

constexpr auto AD_TYPE = ads::RewardedType::FreeGameEndDoubleZinto;

}  // namespace

void FreeGameEndDoubleZintoButton::OnCreated() {
  adsButton->OnClick.Listen(this, &FreeGameEndDoubleZintoButton::OnButtonClicked);
}

void FreeGameEndDoubleZintoButton::ActivateButton(int earnedZinto) {
  earnedZinto_ = earnedZinto;
  // Clicks are ignored until AnimateButton has finished growing the button.
  isClickAvailable_ = false;
  isDoubled = false;
  setScale(0);
  CheckButtonCondition();
}

engine::Routine FreeGameEndDoubleZintoButton::AnimateButton() {
  co_await engine::tween::Scale(this, 1, 0.4f).Ease(QEasingCurve::InOutQuad);
  isClickAvailable_ = true;
}

void FreeGameEndDoubleZintoButton::PrepareForAds() {
  adsButton->SetInteractable(ads::AdsManager::IsRewardedTypeAvailable(AD_TYPE));
}

engine::Task<> FreeGameEndDoubleZintoButton::OnButtonClicked() {
  if (!isClickAvailable_) co_return;
  adsButton->SetInteractable(false);
  // Taken before the waits, as ActivateButton may store a later game's amount meanwhile.
  const auto amount = static_cast<float>(earnedZinto_);

  const ads::AdOutcome outcome = co_await WatchOrSkip(AD_TYPE);
  // Without a watched ad nothing is paid, and the button comes back if another ad is available.
  if (outcome == ads::AdOutcome::NotWatched) co_return PrepareForAds();
  if (outcome == ads::AdOutcome::CreditRefused) co_return PrepareForSkipAds();

  if (outcome == ads::AdOutcome::Watched) platform::PlatformManager::SetEventSystem(true);
  // Closed before the credit is awaited, so one offer is not paid twice.
  isClickAvailable_ = false;
  if (IsActive()) zintoParticleImage->Pour();
  if (!co_await CreditZinto(amount, foundation::TransactionType::Ads)) co_return;

  foundation::AnalyticsUtility::SendZintoReceivedEvent(foundation::ZintoReceiveType::GameEndFromScoreDoubleWithAds,
                                                       amount);
  // A later game's offer may stand by now.
  if (isClickAvailable_) co_return;
  isDoubled = true;
  OnDoubled.Raise(earnedZinto_);
}

}  // namespace hub
