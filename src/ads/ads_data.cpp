/*
 * Holds the rules for interstitials, built on the remote record, the subscription, the tutorial
 * and one time mark. Loading asks for less than showing does, so an ad can be ready while the
 * player still has to wait.
 */
#include "ads/ads_data.h"

#include <algorithm>

#include "backend/api/zinto_client_api.h"
#include "backend/providers/subscription_status.h"
#include "backend/providers/user_tutorial_progress_provider.h"
#include "engine/time/clock.h"
#include "foundation/preferences/player_prefs_manager.h"

namespace ads {

void AdsData::Initialize(const foundation::AdsSettingsConfig& config) {
  config_ = config;
  // The mark is the earliest moment for an interstitial, so it may lie ahead: a delay of 180 puts
  // it 180 seconds from now.
  lastInterstitialTime_ = engine::clock::RealTime();
  if (foundation::PlayerPrefsManager::EnteredSessionCount() <= 0)
    lastInterstitialTime_ += config.ReturnInterstitialFirstSessionDelay();
}

void AdsData::OnAdsWatched() { lastInterstitialTime_ = engine::clock::RealTime(); }

// False until the record has come. With no user signed in, no subscription can object.
bool AdsData::IsInterstitialWorthLoading() const {
  const backend::User* user = backend::ZintoClientApi::StaticClient();
  const bool hasNoAds = user && user->SubscriptionStatus->IsSubscriptionActive(backend::SubscriptionId::NoAds);
  return config_ && config_->IsInterstitialAvailable() && !hasNoAds;
}

bool AdsData::IsInterstitialAdsAvailable() const {
  const backend::User* user = backend::ZintoClientApi::StaticClient();
  return user && IsInterstitialWorthLoading() &&
         user->UserTutorialProgressProvider->IsTutorialDone(backend::TutorialStep::WalletIcon) &&
         engine::clock::RealTime() >= lastInterstitialTime_;
}

// Empty when the settings list no entry for the type.
QString AdsData::ReturnInterstitialPlacementName(InterstitialType type) const {
  const auto found = std::ranges::find(interstitialCaps, type, &InterstitialCaps::interstitialType);
  return found == interstitialCaps.end() ? QString() : found->placementName;
}

}  // namespace ads
