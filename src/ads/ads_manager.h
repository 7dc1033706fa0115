#pragma once

#include "ads/ad_types.h"
#include "engine/core/event.h"
#include "engine/time/routine.h"

namespace ads {

// The one gate to the ad service. It keeps an ad of each kind loaded, decides when an interstitial is allowed, and
// reports views and revenue. Every request is answered exactly once.
class AdsManager {
 public:
  // Call once, before the sign-in: it then starts by itself after each sign-in, and follows the remote configuration.
  static void Install();
  static void Initialize();
  static bool IsInitialized();

  static bool IsInterstitialAvailable();
  static bool IsRewardedAvailable();
  // Ask this before offering a rewarded ad. After a no, requests are refused until it has said yes again.
  static bool IsRewardedTypeAvailable(RewardedType type);
  // Else interstitials come at a game's start.
  static bool IsGameInterstitialAtEnd();

  // Answers at once when no interstitial is due.
  static void ShowInterstitialAdWithCallback(InterstitialType type, engine::Callback<> onInterstitialComplete);
  // Answers true only when the reward was granted.
  static void ShowRewardedAdWithCallback(RewardedType type, engine::Callback<bool> onRewardedComplete);
  // The same two, to be awaited.
  static engine::Task<> ShowInterstitialAd(InterstitialType type);
  static engine::Task<bool> ShowRewardedAd(RewardedType type);

  static void SetOpenLastAdTime();
  static void LoadInterstitialAdVideo();
  static void LoadRewardedAdVideo();

  static inline engine::Event<> OnInterAdsShowed;
  static inline engine::Event<> OnRewardedAdsShowed;
};

}  // namespace ads
