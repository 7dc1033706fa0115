#pragma once

#include "ads/ad_types.h"
#include "engine/scene/component.h"

namespace ads {

// How the price of a reward was paid, or why it was not.
enum class AdOutcome { NotWatched, Watched, CreditRefused, CreditSpent };

inline bool IsEarned(AdOutcome outcome) { return outcome == AdOutcome::Watched || outcome == AdOutcome::CreditSpent; }

// The base of everything that offers a reward for an ad: whoever holds a skip-ads credit spends that instead. Its
// template hands `showsSkipAds` to an AdButton (a whole button) or an AdFace (only the icon), from Zinto.Ads.
class SkipAdsBaseButton : public engine::Component {
  Q_OBJECT
  QML_ANONYMOUS
  SHOWN(bool, showsSkipAds)

 public:
  static bool IsSkipAdsAvailable();

 protected:
  // Picks the face by the wallet, then calls one of the two below.
  void CheckButtonCondition();
  virtual void PrepareForAds() {}
  virtual void PrepareForSkipAds() {}

  // Spends a credit when there is one, else shows the ad. Await it in a Task, so that the reward is given even when
  // the button has been hidden meanwhile.
  static engine::Task<AdOutcome> WatchOrSkip(RewardedType type);
};

// Whether the backend took them.
engine::Task<bool> SpendSkipAds(int amount = 1);

}  // namespace ads
