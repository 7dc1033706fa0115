#pragma once

#include "sdk/local/local_ads.h"
#include "sdk/local/local_analytics.h"
#include "sdk/local/local_attribution.h"
#include "sdk/local/local_core_services.h"
#include "sdk/local/local_google_sign_in.h"
#include "sdk/local/local_haptics.h"
#include "sdk/local/local_push.h"
#include "sdk/local/local_remote_config.h"
#include "sdk/local/local_review.h"
#include "sdk/local/local_sharing.h"
#include "sdk/local/local_social.h"
#include "sdk/local/local_store.h"
#include "sdk/local/local_web_view.h"

namespace sdk::local {

// The stand-ins of this run, for their sheets and for tests. A test steers them through their public fields once the
// run exists (Robot::beforeStart) and reads there what they were told:
//
//   auto& services = sdk::local::StandIns::Current();
//   services.ads.prompt.automatic = sdk::local::AdAnswer::Abandoned;
//   services.remoteConfig.published["GameReviveZintoFee"] = 50;
//   EXPECT_EQ(services.analytics.events.Last("pltf_zinto_spent").Get<float>("amount"), 50);
//
// Each run begins with new ones. What a real service would remember lies in the data folder, under services/.
struct StandIns {
  LocalAds ads;
  LocalAnalytics analytics;
  LocalAttribution attribution;
  LocalCoreServices core;
  LocalGoogleSignIn googleSignIn;
  LocalHaptics haptics;
  LocalPush push;
  LocalRemoteConfig remoteConfig;
  LocalReview review;
  LocalSharing sharing;
  LocalSocial social;
  LocalStore store;
  LocalWebView webView;

  static StandIns& Current();

  // Nobody is asked any more: ads are watched, products bought, the first account chosen, the bank linked.
  void AgreeToEverything();
};

}  // namespace sdk::local
