#include <gmock/gmock.h>

#include "ads/ads_manager.h"
#include "ads/skip_ads_base_button.h"
#include "backend/providers/subscription_status.h"
#include "backend/providers/user_tutorial_progress_provider.h"
#include "backend/tests/api_rig.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "foundation/remote_config/remote_config_manager.h"
#include "sdk/local/stand_ins.h"

namespace ads {
namespace {

using sdk::local::AdAnswer;

// The ad service is ready before the remote record comes, as it usually is.
struct AdsRig : backend::ApiRig {
  // With 0 earlier sessions the first-session delay applies; the default of 1 leaves it out.
  explicit AdsRig(int earlierSessions = 1) {
    foundation::PlayerPrefsManager::SetEnteredSessionCount(earlierSessions);
    services.ads.prompt.automatic = AdAnswer::Watched;
    // Before the sign-in, because Install is what listens for it.
    AdsManager::Install();
    user = &SignIn();
    AdsManager::Initialize();
    foundation::AnalyticsManager::Initialize();
    Step(3);
    Await(foundation::RemoteConfigManager::Initialize());
    // Gives the interstitial that the record has just allowed time to load.
    Step(3);
  }

  void FinishOnboarding() {
    Await(user->UserTutorialProgressProvider->DoneTutorial(backend::TutorialStep::WalletIcon));
  }

  bool ShowsInterstitial() {
    const auto request = AdsManager::ShowInterstitialAd(InterstitialType::FreeGameEnd);
    // When no ad is due, the task is finished before the call returns. One still running therefore
    // means that an ad is on screen.
    const bool shows = request.IsRunning();
    Await(request);
    Step(3);
    return shows;
  }

  bool Watch() {
    const bool isRewarded = Await(AdsManager::ShowRewardedAd(RewardedType::ShopZinto));
    Step(3);
    return isRewarded;
  }

  sdk::local::StandIns& services = sdk::local::StandIns::Current();
  backend::User* user;
};

TEST(Interstitials, BeginAfterTheOnboardingAndEndWithTheSubscription) {
  AdsRig rig;
  EXPECT_FALSE(rig.ShowsInterstitial());
  rig.FinishOnboarding();
  EXPECT_TRUE(rig.ShowsInterstitial());
  EXPECT_EQ(rig.services.ads.prompt.asked.back().info.placement, "free_game_end");
  // The failed display still counts as shown here, because its request was running. So three
  // requests send three view events, but only the two ads that were closed normally bring an
  // impression and revenue.
  rig.services.ads.displayFailures = 1;
  EXPECT_TRUE(rig.ShowsInterstitial());
  EXPECT_TRUE(rig.ShowsInterstitial());
  EXPECT_EQ(rig.services.analytics.events.Count("pltf_inter_ad_view"), 3);
  ASSERT_EQ(rig.services.analytics.impressions.size(), 2u);
  EXPECT_DOUBLE_EQ(rig.services.analytics.impressions.back().ecpmUsd, 4);
  EXPECT_EQ(rig.services.attribution.adRevenues.size(), 2u);

  rig.Server().Purchase("infinite_size_noads");
  rig.Await(rig.user->SubscriptionStatus->FetchSubscriptions());
  // The subscription stops interstitials only; a rewarded ad can still be watched.
  EXPECT_FALSE(rig.ShowsInterstitial());
  EXPECT_TRUE(rig.Watch());
}

TEST(Interstitials, SpareTheFirstThreeMinutesOfTheFirstSession) {
  AdsRig rig(0);
  rig.FinishOnboarding();
  QObject listener;
  int views = 0;
  AdsManager::OnRewardedAdsShowed.Listen(&listener, [&] { ++views; });
  // A rewarded ad that could not be shown ends no wait and is no view.
  rig.services.ads.displayFailures = 1;
  EXPECT_FALSE(rig.Watch());
  EXPECT_EQ(views, 0);
  // Had the failed ad moved the time mark to the present, an interstitial would already show at
  // 179 seconds.
  rig.Wait(179);
  EXPECT_FALSE(rig.ShowsInterstitial());
  rig.Wait(1);
  EXPECT_TRUE(rig.ShowsInterstitial());
}

TEST(RewardedAds, EveryRequestIsAnsweredOnceAndTheNextAdIsLoaded) {
  AdsRig rig;
  const auto& events = rig.services.analytics.events;
  rig.services.ads.prompt.automatic = AdAnswer::Abandoned;
  EXPECT_FALSE(rig.Watch());
  // Closing early answers false without an event, while the failed display below sends one with a
  // false status.
  EXPECT_EQ(events.Count("pltf_rew_ad_view"), 0);

  rig.services.ads.prompt.automatic = AdAnswer::Watched;
  rig.services.ads.displayFailures = 1;
  EXPECT_FALSE(rig.Watch());
  EXPECT_FALSE(events.Last("pltf_rew_ad_view").Get<bool>("status"));

  std::vector<bool> answers;
  const engine::Callback<bool> note{engine::App(), [&](bool isRewarded) { answers.push_back(isRewarded); }};
  AdsManager::ShowRewardedAdWithCallback(RewardedType::Avatar, note);
  // Asked while the first ad is running, so it is refused at once. Its false comes before the
  // first one's true, and the placement stays "Avatar".
  AdsManager::ShowRewardedAdWithCallback(RewardedType::ShopZinto, note);
  rig.Step(5);
  EXPECT_THAT(answers, testing::ElementsAre(false, true));
  EXPECT_EQ(events.Last("pltf_rew_ad_view").Get<QString>("placement"), "Avatar");

  rig.services.ads.hasFill = false;
  EXPECT_FALSE(AdsManager::IsRewardedTypeAvailable(RewardedType::Avatar));
  rig.services.ads.hasFill = true;
  // The ad is back, but the earlier no still holds until IsRewardedTypeAvailable is asked again.
  EXPECT_FALSE(rig.Watch());
  EXPECT_TRUE(AdsManager::IsRewardedTypeAvailable(RewardedType::Avatar));
  EXPECT_TRUE(rig.Watch());
}

TEST(SkipAdsButton, SpendsACreditInPlaceOfTheAd) {
  struct Offer : SkipAdsBaseButton {
    using SkipAdsBaseButton::WatchOrSkip;
  };
  AdsRig rig;
  rig.Server().SetWallet({.skip_ads = 1});
  rig.Await(backend::Api::GetUserWallet());

  rig.Server().Force("", server::Fault::Garble());
  // One credit and one garbled reply: the first try is refused and keeps the credit, the second
  // spends it, and the third finds none and shows the only ad.
  for (const AdOutcome expected : {AdOutcome::CreditRefused, AdOutcome::CreditSpent, AdOutcome::Watched})
    EXPECT_EQ(rig.Await(Offer::WatchOrSkip(RewardedType::Avatar)), expected);
  EXPECT_EQ(rig.Server().Wallet().skip_ads, 0);
  EXPECT_EQ(rig.services.ads.prompt.asked.size(), 1u);

  rig.Show(R"(import Zinto.Ads
    Column {
      spacing: 30
      AdButton {} AdButton { showsSkipAds: true } AdButton { interactable: false }
      AdButton { text: "+25"; currency: "token" } AdButton { width: 300; height: 120; showsSkipAds: true }
    })");
  rig.Screenshot("ad-buttons");
}

}  // namespace
}  // namespace ads
