/*
 * Takes the price of a reward as a skip-ads credit or, without one, as a watched ad. The wallet is
 * read anew when paying, so the payment may differ from the face drawn earlier.
 */
#include "ads/skip_ads_base_button.h"

#include "ads/ads_manager.h"
#include "backend/api/zinto_client_api.h"

namespace ads {

using backend::ZintoClientApi;

bool SkipAdsBaseButton::IsSkipAdsAvailable() {
  const backend::User* user = ZintoClientApi::StaticClient();
  return user && user->GameWallet.SkipAdsAmount > 0;
}

void SkipAdsBaseButton::CheckButtonCondition() {
  showsSkipAds = IsSkipAdsAvailable();
  showsSkipAds ? PrepareForSkipAds() : PrepareForAds();
}

engine::Task<AdOutcome> SkipAdsBaseButton::WatchOrSkip(RewardedType type) {
  // A refused credit ends the attempt; no ad is shown in its place.
  if (IsSkipAdsAvailable()) co_return co_await SpendSkipAds() ? AdOutcome::CreditSpent : AdOutcome::CreditRefused;
  co_return co_await AdsManager::ShowRewardedAd(type) ? AdOutcome::Watched : AdOutcome::NotWatched;
}

engine::Task<bool> SpendSkipAds(int amount) {
  // Spending is a negative update: 1 credit goes out as -1.
  const auto result = co_await ZintoClientApi::UpdateSkipAds({-amount, foundation::TransactionType::Use});
  co_return static_cast<bool>(result);
}

}  // namespace ads
