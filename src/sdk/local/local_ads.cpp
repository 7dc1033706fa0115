/*
 * Simulates ad mediation in memory: a load puts an ad unit into a set, and showing takes it out
 * and asks a prompt how the viewing went. The answer decides whether a reward is raised before the
 * ad is hidden. Loading, showing and initializing raise their events from a posted callback or
 * after an awaited frame, which keeps them out of the call that causes them.
 */
#include "sdk/local/local_ads.h"

#include <algorithm>

namespace sdk::local {
namespace {

// The app retries a failed load at once, so the refusal is what sets the pace.
constexpr float NO_FILL_SECONDS = 1;

}  // namespace

void LocalAds::Click() {
  if (const AdRequest* ad = prompt.Pending()) EventsOf(ad->format).OnClicked.Raise(ad->info);
}

void LocalAds::Initialize(const QString&, const QString& id) {
  userId = id;
  engine::Post({this, [this] {
                  isInitialized_ = true;
                  OnInitialized.Raise();
                }});
}

engine::Task<Outcome> LocalAds::InitializeSecondNetwork() {
  co_await engine::NextFrame();
  co_return secondNetworkFailures.NextOutcome();
}

bool LocalAds::IsReady(AdFormat format, const QString& adUnitId) const {
  // The set is left alone while hasFill is off, so the same ads are ready again once it is back
  // on.
  return hasFill && loaded_.contains({format, adUnitId});
}

void LocalAds::Show(AdFormat format, const QString& adUnitId, const QString& placement) {
  const AdRequest ad{format, InfoFor(adUnitId, placement)};
  // displayFailures comes last, so a simulated failure is spent just on an ad that could otherwise
  // have been shown.
  const bool canShow = IsReady(format, adUnitId) && !isShowing_ && !displayFailures.Strikes();
  // Used up even when it cannot be shown; the next Show of this unit needs another Load.
  loaded_.erase({format, adUnitId});
  if (canShow) {
    Present(ad);
  } else {
    engine::Post({this, [this, ad] { EventsOf(ad.format).OnDisplayFailed.Raise(ad.info); }});
  }
}

void LocalAds::ShowMediationDebugger() {
  debugger.Ask({isInitialized_, HasAny(AdFormat::Interstitial), HasAny(AdFormat::Rewarded),
                static_cast<int>(prompt.asked.size())});
}

AdInfo LocalAds::InfoFor(const QString& adUnitId, const QString& placement) const {
  return {adUnitId, placement, "Simulated", revenue, "exact"};
}

bool LocalAds::HasAny(AdFormat format) const {
  return hasFill && std::ranges::any_of(loaded_, [format](const auto& ad) { return ad.first == format; });
}

engine::Task<> LocalAds::Fetch(AdFormat format, QString adUnitId) {
  co_await engine::NextFrame();
  // Looked at after the frame, so what counts is the state then and not at the time of the Load.
  if (isInitialized_ && hasFill) {
    loaded_.emplace(format, adUnitId);
    EventsOf(format).OnLoaded.Raise(InfoFor(adUnitId));
  } else {
    co_await engine::RealSeconds(NO_FILL_SECONDS);
    EventsOf(format).OnLoadFailed.Raise("No fill");
  }
}

engine::Task<> LocalAds::Present(AdRequest ad) {
  AdEvents& events = EventsOf(ad.format);
  // Set before the first wait, so that a second Show in the same frame is refused.
  isShowing_ = true;
  // Asked at once, so that the sheet is in the way of a second tap.
  const engine::Task<AdAnswer> viewing = prompt.Ask(ad);
  co_await engine::NextFrame();
  events.OnDisplayed.Raise(ad.info);
  events.OnRevenuePaid.Raise(ad.info);

  const AdAnswer answer = co_await viewing;
  // Cleared before the closing events, so that a handler of OnHidden can show another loaded ad at
  // once.
  isShowing_ = false;
  if (ad.format == AdFormat::Rewarded && answer == AdAnswer::Watched) events.OnRewardReceived.Raise(ad.info);
  events.OnHidden.Raise(ad.info);
}

}  // namespace sdk::local
