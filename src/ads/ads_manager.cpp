/*
 * Connects callers who want an ad shown with the events of the ad service. A request leaves its
 * callback and its occasion in the run's State, then the service shows the ad. The events that
 * follow take the callback out, answer it, report the view and load the next ad. Each format has
 * one slot for a pending request, and both share the last eCPM and the time mark in AdsData.
 * Install has to come first, since without its listeners no event would answer a request.
 */
#include "ads/ads_manager.h"

#include "ads/ads_data.h"
#include "backend/api/zinto_client_api.h"
#include "backend/sign_in/backend_manager.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/text/number_text.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/attribution/adjust_manager.h"
#include "foundation/remote_config/remote_config_manager.h"
#include "sdk/ads.h"
#include "sdk/attribution.h"
#include "sdk/services.h"

namespace ads {
namespace {

using foundation::AdjustEventType;
using foundation::AdjustManager;
using foundation::AnalyticsManager;
using foundation::AnalyticsUtility;
using sdk::AdFormat;

// One per run. The types outlive their callbacks here, because the reports still need the occasion
// once the request has been answered.
struct State {
  AdsData data = engine::Setting<AdsData>("/ads");
  bool isInitialized = false;
  // Starts true, so a request passes even when nobody has asked IsRewardedTypeAvailable before.
  // Only that method changes it.
  bool isRewardedWatchable = true;
  double lastEcpm = 0;

  // Optional, because a request whose owner has gone is still pending.
  std::optional<engine::Callback<>> onInterstitialComplete;
  std::optional<engine::Callback<bool>> onRewardedComplete;
  InterstitialType interstitialType{};
  RewardedType rewardedType{};
};

State& TheState() { return engine::PerRun<State>(); }
sdk::Ads& Sdk() { return sdk::Services::Current().ads; }

const QString& UnitOf(AdFormat format) {
  const AdsData& data = TheState().data;
  return format == AdFormat::Rewarded ? data.ReturnRewardedAdUnitID() : data.ReturnInterstitialAdUnitID();
}

// Asks the service only once it has reported itself initialized.
bool IsLoaded(AdFormat format) { return TheState().isInitialized && Sdk().IsReady(format, UnitOf(format)); }

// Taken out before it runs, since it may ask for the next ad.
template <class... Result>
void Answer(std::optional<engine::Callback<Result...>>& pending, Result... result) {
  // An empty slot makes this a no-op. That is how a rewarded ad gets a single answer although two
  // events try to give one: the reward answers true, and the closing that follows finds nothing
  // left.
  if (const auto callback = std::exchange(pending, std::nullopt)) (*callback)(result...);
}

void CompleteInterstitial() {
  State& state = TheState();
  // With no request pending, there is no view to report and no mark to move.
  if (!state.onInterstitialComplete) return;
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformInterAdView,
                              {{"placement", engine::NameOf(state.interstitialType)}});
  AdjustManager::SendAdjustEvent(AdjustEventType::interstitial_view);
  Answer(state.onInterstitialComplete);
  AdsManager::SetOpenLastAdTime();
  AdsManager::OnInterAdsShowed.Raise();
}

void CompleteRewarded(bool isRewarded) {
  // Read before the answer, because the callback may ask for another rewarded ad and so replace
  // the type.
  const QString placement = engine::NameOf(TheState().rewardedType);
  Answer(TheState().onRewardedComplete, isRewarded);
  // Sent for a failed display too, with a false status. An ad closed early never gets here, so it
  // sends no such event.
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformRewardedAdView,
                              {{"placement", placement}, {"status", isRewarded}});
  // An ad that could not be shown was not seen: it neither lifts the wait for interstitials nor counts as a view.
  if (!isRewarded) return;
  AdjustManager::SendAdjustEvent(AdjustEventType::rewarded_view);
  AdsManager::SetOpenLastAdTime();
  AdsManager::OnRewardedAdsShowed.Raise();
}

void LogAd(const QString& occasion, const sdk::AdInfo& ad) {
  engine::log::Info(engine::Format("{0}: unit {1}, country {2}, network {3}, revenue {4} ({5})", occasion, ad.adUnitId,
                                   Sdk().CountryCode(), ad.networkName, ad.revenue, ad.revenuePrecision));
}

// Takes the eCPM that TrackRevenue stored last, so the figure belongs to this ad only if its
// revenue event came before.
void SendImpression(AdFormat format, const sdk::AdInfo& ad) {
  const State& state = TheState();
  const bool isRewarded = format == AdFormat::Rewarded;
  LogAd(isRewarded ? "rewarded" : "inter", ad);
  AnalyticsManager::SendAdImpressionEvent({
      .placementId = "0",
      .placementName = isRewarded ? engine::NameOf(state.rewardedType) : engine::NameOf(state.interstitialType),
      .placementType = isRewarded ? sdk::AdPlacementType::REWARDED : sdk::AdPlacementType::INTERSTITIAL,
      .ecpmUsd = state.lastEcpm,
      .adSource = ad.networkName,
  });
}

void TrackRevenue(const sdk::AdInfo& ad) {
  LogAd("revenue", ad);
  sdk::Services::Current().attribution.TrackAdRevenue(
      {.revenue = {ad.revenue, "USD"}, .network = ad.networkName, .adUnitId = ad.adUnitId, .placement = ad.placement});
  AdjustManager::SendAdRevenueEcpmEvent(ad.revenue);
  // The revenue is for one view and eCPM is for a thousand: 0.004 dollars make 4.
  TheState().lastEcpm = ad.revenue * 1000;
}

void FollowInterstitials(sdk::AdEvents& events) {
  events.OnLoadFailed.Listen(engine::App(), &AdsManager::LoadInterstitialAdVideo);
  events.OnRevenuePaid.Listen(engine::App(), &TrackRevenue);
  events.OnDisplayFailed.Listen(engine::App(), [] {
    CompleteInterstitial();
    AdsManager::LoadInterstitialAdVideo();
  });
  events.OnHidden.Listen(engine::App(), [](const sdk::AdInfo& ad) {
    // Loading starts before the caller is answered, so the next ad is already on its way when the
    // callback runs.
    AdsManager::LoadInterstitialAdVideo();
    CompleteInterstitial();
    SendImpression(AdFormat::Interstitial, ad);
  });
}

void FollowRewardedAds(sdk::AdEvents& events) {
  events.OnLoadFailed.Listen(engine::App(), &AdsManager::LoadRewardedAdVideo);
  events.OnRevenuePaid.Listen(engine::App(), &TrackRevenue);
  events.OnDisplayFailed.Listen(engine::App(), [] {
    CompleteRewarded(false);
    AdsManager::LoadRewardedAdVideo();
  });
  events.OnRewardReceived.Listen(engine::App(), [](const sdk::AdInfo& ad) {
    // The impression goes first, while rewardedType still names the ad just watched. The answer
    // may start a new request that changes it.
    SendImpression(AdFormat::Rewarded, ad);
    CompleteRewarded(true);
  });
  events.OnHidden.Listen(engine::App(), [] {
    AdsManager::LoadRewardedAdVideo();
    // Closed before the reward. That is no view, but its caller may be holding the input locked.
    Answer(TheState().onRewardedComplete, false);
  });
}

}  // namespace

// Listeners are tied to the app and not to a screen, so they stay when scenes change.
void AdsManager::Install() {
  FollowInterstitials(Sdk().interstitial);
  FollowRewardedAds(Sdk().rewarded);
  Sdk().OnInitialized.Listen(engine::App(), [] {
    TheState().isInitialized = true;
    // Has no effect while the remote record is missing, since IsInterstitialWorthLoading then says
    // no. The rewarded ad has no such condition.
    LoadInterstitialAdVideo();
    LoadRewardedAdVideo();
  });
  // The service is usually ready before the record that allows interstitials has come.
  foundation::RemoteConfigManager::OnAdsSettingsRead.Listen(engine::App(), [](const auto& config) {
    TheState().data.Initialize(config);
    // When the record comes first, this is skipped and the OnInitialized listener does the
    // loading. In either order, the interstitial is requested once both are there.
    if (IsInitialized()) LoadInterstitialAdVideo();
  });
  backend::BackendManager::OnSignedIn.Listen(engine::App(), &AdsManager::Initialize);
}

// Works without a user as well, passing an empty id. The second network starts on its own, and its
// failure is only logged.
void AdsManager::Initialize() {
  const backend::User* user = backend::ZintoClientApi::StaticClient();
  Sdk().Initialize(TheState().data.sdkKey, user ? user->UserId : QString());
  Sdk().InitializeSecondNetwork().Then(engine::App(), [](const sdk::Outcome& outcome) {
    engine::log::Info(outcome ? "The second ad network has started" : "The second ad network failed: " + outcome.error);
  });
}

bool AdsManager::IsInitialized() { return TheState().isInitialized; }

bool AdsManager::IsInterstitialAvailable() {
  return IsLoaded(AdFormat::Interstitial) && TheState().data.IsInterstitialAdsAvailable();
}

bool AdsManager::IsRewardedAvailable() { return IsLoaded(AdFormat::Rewarded); }

// Asking has an effect: the answer is kept, and ShowRewardedAdWithCallback obeys it even if an ad
// has arrived since.
bool AdsManager::IsRewardedTypeAvailable(RewardedType type) {
  State& state = TheState();
  state.isRewardedWatchable = IsRewardedAvailable();
  if (state.isRewardedWatchable) state.rewardedType = type;
  return state.isRewardedWatchable;
}

bool AdsManager::IsGameInterstitialAtEnd() {
  return foundation::RemoteConfigManager::Records().gameInterAdsPlacement == 1;
}

void AdsManager::ShowInterstitialAdWithCallback(InterstitialType type, engine::Callback<> onInterstitialComplete) {
  // The callback runs inside this call, so a caller must be ready for its answer before the method
  // returns.
  if (!IsInterstitialAvailable()) return onInterstitialComplete();
  State& state = TheState();
  // An older request still waiting is answered before its slot is overwritten. Rewarded ads do the
  // opposite and refuse the newcomer.
  Answer(state.onInterstitialComplete);
  state.interstitialType = type;
  state.onInterstitialComplete = std::move(onInterstitialComplete);
  Sdk().Show(AdFormat::Interstitial, UnitOf(AdFormat::Interstitial), state.data.ReturnInterstitialPlacementName(type));
}

void AdsManager::ShowRewardedAdWithCallback(RewardedType type, engine::Callback<bool> onRewardedComplete) {
  State& state = TheState();
  // A second request would take the reward of the ad that is being watched away from its caller.
  if (!state.isRewardedWatchable || state.onRewardedComplete) return onRewardedComplete(false);
  state.rewardedType = type;
  state.onRewardedComplete = std::move(onRewardedComplete);
  Sdk().Show(AdFormat::Rewarded, UnitOf(AdFormat::Rewarded), {});
}

engine::Task<> AdsManager::ShowInterstitialAd(InterstitialType type) {
  // The callback is bound to the app, so the promise is resolved even if the component that asked
  // has gone. When no ad is due, the task is already finished on return.
  const engine::Promise<> over;
  ShowInterstitialAdWithCallback(type, {engine::App(), [over] { over.Resolve(); }});
  return over.Result();
}

engine::Task<bool> AdsManager::ShowRewardedAd(RewardedType type) {
  const engine::Promise<bool> over;
  ShowRewardedAdWithCallback(type, {engine::App(), [over](bool isRewarded) { over.Resolve(isRewarded); }});
  return over.Result();
}

void AdsManager::SetOpenLastAdTime() { TheState().data.OnAdsWatched(); }

// Ignores the tutorial and the time mark, which matter only for showing.
void AdsManager::LoadInterstitialAdVideo() {
  if (TheState().data.IsInterstitialWorthLoading()) Sdk().Load(AdFormat::Interstitial, UnitOf(AdFormat::Interstitial));
}

void AdsManager::LoadRewardedAdVideo() { Sdk().Load(AdFormat::Rewarded, UnitOf(AdFormat::Rewarded)); }

}  // namespace ads
