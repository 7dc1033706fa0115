/*
 * Runs a simulated ad against a clock and reports whether it was watched to the end; a second
 * sheet shows the state of the mediation.
 */
#include "app/sheets/ad_sheet.h"

#include <algorithm>
#include <cmath>

#include "engine/time/clock.h"
#include "sdk/local/stand_ins.h"

namespace app {
namespace {

sdk::local::LocalAds& Ads() { return sdk::local::StandIns::Current().ads; }

}  // namespace

void AdSheet::OnCreated() {
  // Must come before ShowTime, which picks the ad's length by it.
  if (const auto* ad = Ads().prompt.Pending()) isRewarded = ad->format == sdk::AdFormat::Rewarded;
  closeButton->OnClick.Listen(this, &AdSheet::Close);
  finishButton->OnClick.Listen(this, &AdSheet::Close);
  creative->OnClick.Listen(this, [] { Ads().Click(); });
  ShowTime();
}

// On real time, since the game behind it may be paused.
void AdSheet::OnFrame() {
  watchedSeconds_ += engine::clock::RealDeltaTime();
  ShowTime();
}

void AdSheet::ShowTime() {
  const float length = isRewarded ? rewardedSeconds : interstitialSeconds;
  // Capped at the length, so progress stops at 1. With a length of 5 and 3.2 seconds watched,
  // progress is 0.64 and 1.8 is rounded up to 2 seconds left.
  const float watched = std::min(watchedSeconds_, length);
  progress = watched / length;
  secondsLeft = static_cast<int>(std::ceil(length - watched));
}

void AdSheet::Close() const {
  // Rounding up keeps the count at 1 or more until the full length has passed, so 0 means watched,
  // whichever button was pressed.
  Ads().prompt.Answer(*secondsLeft == 0 ? sdk::local::AdAnswer::Watched : sdk::local::AdAnswer::Abandoned);
}

void MediationSheet::OnCreated() {
  if (const auto* report = Ads().debugger.Pending()) {
    isInitialized = report->isInitialized;
    isInterstitialReady = report->isInterstitialReady;
    isRewardedReady = report->isRewardedReady;
    impressions = report->impressions;
  }
  closeButton->OnClick.Listen(this, [] { Ads().debugger.Answer({}); });
}

}  // namespace app
