#pragma once

#include <optional>
#include <vector>

#include "ads/ad_types.h"
#include "foundation/remote_config/remote_config_records.h"

namespace ads {

struct InterstitialCaps {
  InterstitialType interstitialType{};
  QString placementName;

  void Describe(auto& field) { field("interstitialType", interstitialType)("placementName", placementName); }
};

// The settings' section "ads", and the rules for when an interstitial is allowed.
class AdsData {
 public:
  QString sdkKey;
  QString androidInterstitialAdUnitID;
  QString androidRewardedAdUnitID;
  std::vector<InterstitialCaps> interstitialCaps;

  void Describe(auto& field) {
    field("sdkKey", sdkKey)("interstitialCaps", interstitialCaps);
    field("androidInterstitialAdUnitID", androidInterstitialAdUnitID);
    field("androidRewardedAdUnitID", androidRewardedAdUnitID);
  }

  // With the remote record. In the first session it also starts the time without interstitials.
  void Initialize(const foundation::AdsSettingsConfig& config);
  // Any finished ad ends that time.
  void OnAdsWatched();

  bool IsInterstitialWorthLoading() const;
  bool IsInterstitialAdsAvailable() const;
  QString ReturnInterstitialPlacementName(InterstitialType type) const;
  // This app's units are its Android ones.
  const QString& ReturnInterstitialAdUnitID() const { return androidInterstitialAdUnitID; }
  const QString& ReturnRewardedAdUnitID() const { return androidRewardedAdUnitID; }

 private:
  std::optional<foundation::AdsSettingsConfig> config_;
  double lastInterstitialTime_ = 0;
};

}  // namespace ads
