#include <gmock/gmock.h>

#include "engine/text/terms.h"
#include "engine/time/clock.h"
#include "foundation/attribution/adjust_manager.h"
#include "foundation/haptics/haptic_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "foundation/services/engine_services_manager.h"
#include "foundation/services/facebook_manager.h"
#include "foundation/services/firebase_manager.h"
#include "foundation/services/google_sign_in_manager.h"
#include "foundation/services/share.h"
#include "sdk/local/stand_ins.h"
#include "tests/robot/rig.h"

namespace foundation {
namespace {

class Services : public testing::Test {
 protected:
  Services() { rig.Start(); }

  static sdk::local::StandIns& Local() { return sdk::local::StandIns::Current(); }

  robot::Rig rig;
};

TEST_F(Services, TheFirstStartIsAnnouncedOnce) {
  QString instanceId;
  FirebaseAnalyticsManager::OnAppInstanceIdRead.Listen(engine::App(), [&](const QString& id) { instanceId = id; });
  rig.Await(EngineServicesManager::Initialize("user"));
  rig.Step(2);
  EXPECT_EQ(Local().analytics.events.Names(), QStringList({"pltf_first_loading_start", "pltf_loading_start"}));
  EXPECT_EQ(Local().push.events.Names(), QStringList{"app_first_open"});
  EXPECT_FALSE(instanceId.isEmpty());
  // Kept to compare with the second run: the id has to be saved, not made anew at each start.
  const auto installation = Local().analytics.events.all[0].Get<QString>("installation_id");

  rig.Restart();
  Local().core.isSignedIn = true;
  rig.Await(EngineServicesManager::Initialize("user"));
  EXPECT_EQ(Local().core.signInCount, 0);
  EXPECT_EQ(Local().analytics.events.Names(), QStringList{"pltf_loading_start"});
  EXPECT_EQ(Local().analytics.events.all[0].Get<QString>("installation_id"), installation);
  EXPECT_TRUE(Local().push.events.all.empty());
}

TEST_F(Services, FourFailedStartsAreRetriedAndTheFifthQuits) {
  // Starts one and two fail at initialising, three and four at signing in. With two sign-in
  // failures the fifth start succeeds; with three it fails as well and the app quits, before any
  // config is fetched. Every retry begins again at initialising, hence a count of 5 both times.
  for (const int signInFailures : {2, 3}) {
    rig.Restart();
    Local().core.initializeFailures = 2;
    Local().core.signInFailures = signInFailures;
    rig.Await(EngineServicesManager::Initialize("user"));
    const bool isUp = signInFailures == 2;
    EXPECT_EQ(Local().core.initializeCount, 5);
    EXPECT_EQ(EngineServicesManager::IsInitialized(), isUp);
    EXPECT_EQ(Local().remoteConfig.fetchCount, isUp ? 1 : 0);
    EXPECT_NE(rig.HasQuit(), isUp);
  }
}

TEST_F(Services, AdvertisingIdsAreReadInTheFirstTwoSessions) {
  int reads = 0;
  AdjustManager::OnAdvertisingIdsRead.Listen(engine::App(), [&] { ++reads; });
  // Session counts 0 and 1 each read the ids and 2 does not, which makes two reads.
  for (const int sessions : {0, 1, 2}) {
    PlayerPrefsManager::SetEnteredSessionCount(sessions);
    AdjustManager::InitializeAdjust("user");
    rig.Step(2);
  }
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(Local().attribution.sessionParameters["UserID"], "user");
}

TEST_F(Services, PushListensOnlyWhenAvailableAndNeverLogsItsToken) {
  Local().push.status = sdk::DependencyStatus::UnavailableOther;
  rig.Await(FirebaseManager::Initialize("user"));
  // Raised while push is unavailable: nothing may be listening yet, so no line is logged for it.
  Local().push.OnMessageReceived.Raise({"early", ""});
  EXPECT_TRUE(rig.HasLogged("Could not resolve all Firebase dependencies: UnavailableOther"));
  EXPECT_FALSE(rig.HasLogged("from: early"));

  Local().push.status = sdk::DependencyStatus::Available;
  // There is no restart in between: a start that found push unavailable can be followed by a good
  // one in the same run.
  rig.Await(FirebaseManager::Initialize("user"));
  Local().push.OnTokenReceived.Raise("t0ps3cret");
  Local().push.OnMessageReceived.Raise({"news", ""});
  EXPECT_EQ(Local().push.userId, "user");
  EXPECT_TRUE(rig.HasLogged("from: news"));
  EXPECT_FALSE(rig.HasLogged("t0ps3cret"));
}

TEST_F(Services, EveryGoogleSignInEndsInOneEvent) {
  QStringList heard;
  // Called again after the restart, which drops the old listeners; had they stayed, the later
  // events would be heard twice.
  const auto listen = [&] {
    GoogleSignInManager::OnGoogleSignInSuccess.Listen(engine::App(),
                                                      [&](const sdk::GoogleUser& user) { heard << user.displayName; });
    GoogleSignInManager::OnGoogleSignInFailed.Listen(engine::App(), [&] { heard << "failed"; });
  };
  listen();
  rig.Await(GoogleSignInManager::GoogleSignInSilentlySDKLogin());
  GoogleSignInManager::SignInGoogle();
  // An empty answer is a prompt closed without an account, and it counts as a failure.
  Local().googleSignIn.prompt.Answer({});
  EXPECT_FALSE(GoogleSignInManager::IsUserAuthenticated());
  GoogleSignInManager::SignInGoogle();
  Local().googleSignIn.prompt.Answer({Local().googleSignIn.accounts[1]});

  rig.Restart();
  listen();
  rig.Await(GoogleSignInManager::GoogleSignInSilentlySDKLogin());
  GoogleSignInManager::SignOutGoogle();
  rig.Await(GoogleSignInManager::GoogleSignInSilentlySDKLogin());
  // In order: no account to sign in silently, the closed prompt, the chosen account, the same
  // account found silently after the restart, and nothing to find once it has signed out.
  EXPECT_EQ(heard, QStringList({"failed", "failed", "Deniz Kaya", "Deniz Kaya", "failed"}));
  // The last user is still held at this point, after the sign-out and the failed silent login.
  EXPECT_TRUE(GoogleSignInManager::SignedInUser().value().idToken.startsWith("local-google."));
  EXPECT_FALSE(rig.HasLogged("local-google."));
}

TEST_F(Services, TheDeepLinkPicksTheFirstListedGameThatItNames) {
  Local().social.deferredLink = "zinto://play/lexova/bingo";
  rig.Await(FacebookManager::Start({GameName::tullik, GameName::bingo, GameName::lexova}));
  // The link names lexova first, but bingo stands earlier in the list passed to Start, and the
  // list decides.
  EXPECT_EQ(FacebookManager::DeepLinkGame(), GameName::bingo);
  FacebookManager::DeferredDeepLinkCb("zinto://play/Bingo");
  // Names are matched with their case, so Bingo finds nothing, and the game found before is
  // cleared.
  EXPECT_FALSE(FacebookManager::DeepLinkGame());
  Local().social.OnAppShown.Raise(false);
  EXPECT_EQ(engine::clock::TimeScale(), 0);

  rig.Restart();
  Local().social.initializeFailures = 1;
  rig.Await(FacebookManager::Start({}));
  // A failed initialisation still counts as done, but the app is not activated.
  EXPECT_TRUE(FacebookManager::IsInitialized());
  EXPECT_EQ(Local().social.activationCount, 0);
}

TEST_F(Services, HapticsFollowTheSwitchAndRealTime) {
  HapticManager::CallHaptic(HapticType::Success);
  // Asked for while the switch is off, it stays silent even though its delay ends after the switch
  // is on.
  HapticManager::CallHaptic(HapticType::Success, 0.1f);
  HapticManager::SetHaptic(true);
  engine::clock::SetTimeScale(0);
  HapticManager::CallHaptic(HapticType::SoftImpact, 0.5f);
  HapticManager::CallHaptic(HapticType::Warning);
  HapticManager::CallHaptic(static_cast<HapticType>(9));
  rig.Wait(0.6f);
  // Warning has no delay and so plays before SoftImpact, which was called first. The half second
  // runs out although game time stands still, and type 9 plays nothing.
  EXPECT_THAT(Local().haptics.played, testing::ElementsAre(sdk::HapticPreset::Warning, sdk::HapticPreset::SoftImpact));
}

TEST_F(Services, SharingSpeaksTheCurrentLanguage) {
  // Has the share prompt answered by itself; the test gives no answer of its own while it awaits
  // the share.
  Local().AgreeToEverything();
  engine::terms::SetLanguage("Turkish");
  rig.Await(Share::ShareGameLink());
  const sdk::ShareContent& content = Local().sharing.prompt.asked.at(0);
  EXPECT_EQ(content.text, engine::terms::TextIn("Turkish", "ShareText"));
  EXPECT_EQ(content.url, StorePageLink());
  EXPECT_TRUE(rig.HasLogged("Share result: Shared, selected app: Messages"));
}

}  // namespace
}  // namespace foundation
