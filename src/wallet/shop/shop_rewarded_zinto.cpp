/*
 * Pays a fixed number of tokens for a watched ad or a spent skip-ads credit. ActivateButton
 * supplies the callback that a payout invokes. A click then disables the button, runs the ad or
 * the skip, and on an earned outcome goes on to the payout, which updates the backend and checks
 * the button again. The capped subclass changes this flow through two hooks, one that allows an ad
 * and one that counts it.
 */
#include "wallet/shop/shop_rewarded_zinto.h"

#include "ads/ads_manager.h"
#include "audio/sounds.h"
#include "backend/api/zinto_client_api.h"
#include "engine/scene/items.h"
#include "foundation/analytics/analytics_utility.h"
#include "platform/platform_manager.h"
#include "wallet/shop/daily_ad_cap.h"

namespace wallet {

void RewardedZintoButton::ActivateButton(engine::Callback<QPointF> onRewardGiven) {
  onRewardGiven_ = std::move(onRewardGiven);
  CheckButtonCondition();
}

void RewardedZintoButton::OnEnabled() {
  ListenWhileActive(zintoAdsButton->OnClick, this, &RewardedZintoButton::OnButtonClicked);
  // A pack bought further down the page may have brought credits.
  ListenWhileActive(backend::ZintoClientApi::OnWalletUpdated, this, [this] { showsSkipAds = IsSkipAdsAvailable(); });
  CheckButtonCondition();
}

void RewardedZintoButton::PrepareForAds() {
  // Asking is what readies the ad.
  ads::AdsManager::IsRewardedTypeAvailable(ads::RewardedType::ShopZinto);
  zintoAdsButton->SetInteractable(ControlAdWatchable());
}

engine::Task<> RewardedZintoButton::OnButtonClicked() {
  zintoAdsButton->SetInteractable(false);
  // Settled before the wait, since a skip spends the credit: with one left this stays false, and
  // the skip is not counted as an ad.
  const bool isAd = !IsSkipAdsAvailable();
  if (isAd && !ControlAdWatchable()) co_return;

  const ads::AdOutcome outcome = co_await WatchOrSkip(ads::RewardedType::ShopZinto);
  if (isAd) platform::PlatformManager::SetEventSystem(true);
  if (ads::IsEarned(outcome)) co_await OnRewardZintoSuccess(isAd);
}

// Only an ad counts against a cap.
engine::Task<> RewardedZintoButton::OnRewardZintoSuccess(bool isAds) {
  if (isAds) OnAdWatched();
  // Runs before the backend answers, whereas the event and the sound wait for a successful update.
  onRewardGiven_(engine::CanvasCentre(zintoAdsButton));
  const auto tokens = static_cast<float>(Amount());
  if (co_await backend::ZintoClientApi::UpdateZinto({tokens, foundation::TransactionType::Ads})) {
    foundation::AnalyticsUtility::SendZintoReceivedEvent(foundation::ZintoReceiveType::ShopAds, tokens);
    audio::Sound("Wallet/shopTokens").Play();
  }
  CheckButtonCondition();
}

void ShopRewardedZintoButton::PrepareForSkipAds() {
  isCapped = false;
  RewardedZintoButton::PrepareForSkipAds();
}

bool ShopRewardedZintoButton::ControlAdWatchable() {
  // Asking also refreshes the shown flag, which is the answer inverted.
  isCapped = !daily_ad_cap::ControlAdWatchable();
  return !*isCapped;
}

void ShopRewardedZintoButton::OnAdWatched() { daily_ad_cap::CountAd(); }

}  // namespace wallet
