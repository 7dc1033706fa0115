/*
 * Drives the sign-in flow against the rig's server and compares the short words that its events
 * leave in a diary. Boot repeats start-up to the point just before signing in, and DiaryOf runs
 * one action and returns what was noted. Faults queued with Server().Force decide which requests
 * fail. Within a test the order of steps matters, because later ones build on the session, the
 * preferences and the spent faults of earlier ones.
 */
#include <gtest/gtest.h>

#include "backend/providers/payment_methods_provider.h"
#include "backend/sign_in/backend_manager.h"
#include "backend/tests/api_rig.h"
#include "engine/io/storage.h"
#include "foundation/analytics/analytics_utility.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "sdk/local/stand_ins.h"

namespace backend {
namespace {

using engine::App;
using foundation::AuthenticationStatus;
using foundation::InitFailureType;
using Prefs = foundation::PlayerPrefsManager;

class SigningIn : public testing::Test, public ApiRig {
 protected:
  SigningIn() { Boot("guest"); }

  // As far as start-up goes before it signs in.
  void Boot(const QString& customId) {
    // The listeners below are attached anew on each Boot, so a second Boot in one test counts on
    // Restart to drop the earlier ones. Otherwise one sign-in would note "in" twice.
    Restart();
    Prefs::SetUserID(customId);
    BackendManager::Initialize();
    OnPopupRequested.Listen(App(), [this](const PopupNotice& notice) {
      popups.push_back(notice);
      diary << "popup";
    });
    BackendManager::OnSignedIn.Listen(App(), Noting("in"));
    BackendManager::OnSignInAlreadyLinkedAccount.Listen(App(), Noting("switched"));
    BackendManager::OnGoogleAccountLink.Listen(App(),
                                               [this](bool isLinked) { diary << (isLinked ? "linked" : "unlinked"); });
    BackendManager::OnInitializeFailed.Listen(App(), [this](InitFailureType kind) { diary << engine::NameOf(kind); });
    // Awaited, so that a test's first action begins with this authentication already settled.
    Await(CorvaneServerApi::AuthenticateWithServer());
  }

  QString DiaryOf(const std::function<void()>& action) {
    // Requests sent earlier are forgotten, so a count taken after DiaryOf covers this action
    // alone.
    Server().ClearRequests();
    action();
    Step(20);
    return TakeDiary();
  }

  void Confirm() {
    // A copy, because a callback may raise another popup, and the push_back in Boot's listener
    // could then move the elements. At least one popup must have been noted before.
    const PopupNotice popup = popups.back();
    popup.onConfirmed();
    popup.onClosed();
  }

  QString SignInWithGoogle() {
    sdk::local::StandIns::Current().AgreeToEverything();
    return DiaryOf(&BackendManager::SignInWithGoogle);
  }
};

TEST_F(SigningIn, AGuestSignsUpOnceAndInAfterwards) {
  EXPECT_EQ(BackendManager::UserZintoBalance(), 0);
  EXPECT_EQ(DiaryOf(&BackendManager::SignInAsGuest), "in");
  EXPECT_EQ(Server().Requests("auth/signup/").size(), 1);
  EXPECT_EQ(Prefs::AuthenticationStatus(), AuthenticationStatus::GuestSignedIn);
  const QString id = BackendManager::User()->UserId;

  Boot("guest");
  // Three failures are survived because the fourth attempt gets through.
  // StartUpEndsInsteadOfWaitingForEver queues four and finds start-up ended, so the two tests
  // together fix the limit at four attempts.
  Server().Force("login", Fault::Answer(500, ""), 3);
  EXPECT_EQ(DiaryOf(&BackendManager::SignInAsGuest), "in");
  EXPECT_EQ(Server().Requests("auth/signin/").size(), 1);
  EXPECT_EQ(BackendManager::User()->UserId, id);
}

TEST_F(SigningIn, EventsCarryTheWalletOfTheMoment) {
  const auto& events = sdk::local::StandIns::Current().analytics.events;
  foundation::AnalyticsUtility::SendAllGamesPlayedEvent();
  // Nobody is signed in yet, and the event is not recorded at all, rather than recorded with an
  // empty wallet.
  EXPECT_TRUE(events.all.empty());

  DiaryOf(&BackendManager::SignInAsGuest);
  GameWallet wallet;
  wallet.Zinto = 250;
  // 1.5 has an exact binary form, so the float can be compared with EXPECT_EQ below.
  wallet.SoftDollar = 1.5f;
  wallet.JackPotDrawAmount = 3;
  BackendManager::User()->SetWallet(wallet);
  foundation::AnalyticsUtility::SendAllGamesPlayedEvent();
  const auto& event = events.Last("pltf_all_games_played");
  EXPECT_EQ(event.Get<float>("zinto_balance"), 250);
  EXPECT_EQ(event.Get<float>("money_balance"), 1.5f);
  EXPECT_EQ(event.Get<int>("draw_amount"), 3);
}

TEST_F(SigningIn, StartUpEndsInsteadOfWaitingForEver) {
  Server().Force("login", Fault::Answer(500, ""), 4);
  EXPECT_EQ(DiaryOf(&BackendManager::SignInAsGuest), "GuestSignIn");
  EXPECT_EQ(Server().Requests("login").size(), 4);

  EXPECT_EQ(DiaryOf(&BackendManager::SilentSignIn), "unlinked popup GoogleSignIn");
  // Unlike the login failures above, this shows a popup as well as ending start-up. The fault is
  // spent here, which lets the next guest sign-in succeed.
  Server().Force("auth/signup/", Fault::Refuse(503));
  EXPECT_EQ(DiaryOf(&BackendManager::SignInAsGuest), "popup GuestSignIn");
  EXPECT_FALSE(BackendManager::IsInitializedDone());

  // Once the player is in, the same failures end nothing.
  EXPECT_EQ(DiaryOf(&BackendManager::SignInAsGuest), "in");
  EXPECT_EQ(DiaryOf(&BackendManager::SilentSignIn), "unlinked popup");
  Server().Force("auth/signin/", Fault::Refuse(503));
  EXPECT_EQ(DiaryOf(&BackendManager::SignInAsGuest), "popup");
}

TEST_F(SigningIn, RecoversFromEitherRejectedToken) {
  const auto confirm = [this] { Confirm(); };
  // With the server token rejected, sign-in stops at a popup. Confirming it obtains a new token
  // and carries the sign-in through to "in".
  Server().RevokeTokens(server::TokenKind::KitServer);
  EXPECT_EQ(DiaryOf(&BackendManager::SignInAsGuest), "popup");
  EXPECT_EQ(DiaryOf(confirm), "in");

  Server().RevokeTokens(server::TokenKind::KitPlayer);
  EXPECT_EQ(DiaryOf([] { BackendManager::SaveAvatarId(5); }), "popup");
  // The avatar is stored on the device even though the server rejected the player's token.
  EXPECT_EQ(Prefs::UserAvatarIndex(), 5);
  EXPECT_FALSE(engine::storage::Exists(CorvaneClientApi::CLIENT_INFO_FILE));
  EXPECT_EQ(DiaryOf(confirm), "in");
  // Confirming signs the player in again but does not repeat the rejected update, so the avatar
  // has to be saved once more to reach the server.
  EXPECT_TRUE(Server().Requests("user/update").empty());
  EXPECT_TRUE(Await(BackendManager::SaveAvatarId(5)));
}

TEST_F(SigningIn, AServerTokenThatIsNotRenewedEndsOnlyTheStartUp) {
  // Closes the popup without confirming it, whereas Confirm runs onConfirmed and then onClosed.
  const auto dismiss = [this] { popups.back().onClosed(); };
  // One fault for each of the next two sign-ins. An unauthorized login goes straight to the popup;
  // were it retried like a 500, the first sign-in would use up both.
  Server().Force("login", Fault::Answer(HTTP_UNAUTHORIZED, "{}"), 2);
  EXPECT_EQ(DiaryOf(&BackendManager::SignInAsGuest), "popup");
  EXPECT_EQ(DiaryOf(dismiss), "ServerTokenFetch");
  EXPECT_EQ(DiaryOf(&BackendManager::SignInAsGuest), "popup");
  // This time the popup is confirmed but the token request fails, which ends start-up just as
  // dismissing the popup did.
  Server().Force("oauth/token", Fault::Answer(500, ""));
  EXPECT_EQ(DiaryOf([this] { Confirm(); }), "ServerTokenFetch");

  EXPECT_EQ(DiaryOf(&BackendManager::SignInAsGuest), "in");
  Server().RevokeTokens(server::TokenKind::KitServer);
  EXPECT_EQ(DiaryOf([] { CorvaneClientApi::GetAllActiveSessions(); }), "popup");
  // The player is already in, so dismissing the same popup reports no failure.
  EXPECT_EQ(DiaryOf(dismiss), "");
}

TEST_F(SigningIn, AGoogleLoginIsRetriedButALinkIsNot) {
  // The Google login uses four of the five failures. The fifth meets the guest sign-in, which
  // retries and gets in.
  Server().Force("login", Fault::Answer(500, ""), 5);
  EXPECT_EQ(SignInWithGoogle(), "GoogleSignIn");
  EXPECT_EQ(Server().Requests("login").size(), 4);
  EXPECT_EQ(DiaryOf(&BackendManager::SignInAsGuest), "in");

  // A guest is signed in now, so Google means linking. One failure is enough for "unlinked", and
  // the guest status stays.
  Server().Force("login", Fault::Answer(500, ""));
  EXPECT_EQ(SignInWithGoogle(), "unlinked");
  EXPECT_EQ(Prefs::AuthenticationStatus(), AuthenticationStatus::GuestSignedIn);
  Server().Force("player/link/google/", Fault::Refuse(401), 2);  // it goes once more after a refresh
  EXPECT_EQ(SignInWithGoogle(), "unlinked");
  // The login itself succeeded this time, so the status changes although the link was refused. No
  // user details are sent in that case.
  EXPECT_EQ(Prefs::AuthenticationStatus(), AuthenticationStatus::GoogleSignedIn);
  EXPECT_TRUE(Server().Requests("user/update").empty());
}

TEST_F(SigningIn, GoogleLinksOneGuestAndSwitchesTheNext) {
  DiaryOf(&BackendManager::SignInAsGuest);
  EXPECT_EQ(SignInWithGoogle(), "linked");
  EXPECT_EQ(BackendManager::User()->EMail, "robin.hale@zinto.example");
  EXPECT_EQ(BackendManager::User()->DisplayName, "Robin Hale");
  const QString owner = BackendManager::User()->UserId;
  // The payment id and the game count are stored under the first account, so that the end of the
  // test can tell whose data was loaded.
  Server().LinkAccount(1, "123456789");
  Await(Api::UpdateUserDetails({"total_game_count", "12"}));

  Boot("guest");
  EXPECT_EQ(DiaryOf(&BackendManager::SilentSignIn), "in");
  EXPECT_EQ(BackendManager::User()->UserId, owner);

  Boot("another guest");
  DiaryOf(&BackendManager::SignInAsGuest);
  // Asked before the switch on purpose: the different answer at the end shows that the guest's
  // result does not outlive the change of account.
  EXPECT_FALSE(Await(PaymentMethodsProvider::IsPaymentMethodIdLinked("Binance")));
  // The Google account already belongs to the first player, so "linked" is followed by a switch to
  // that player and a fresh sign-in.
  EXPECT_EQ(SignInWithGoogle(), "linked switched in");
  EXPECT_EQ(Server().Requests("GET player/details/").size(), 1);
  EXPECT_EQ(BackendManager::User()->UserId, owner);
  EXPECT_EQ(Prefs::AuthenticationStatus(), AuthenticationStatus::GoogleSignedIn);
  EXPECT_EQ(Prefs::PlayedTotalGameCount(), 12);
  EXPECT_EQ(Await(PaymentMethodsProvider::ReturnPaymentMethodId("Binance")), "123456789");
}

}  // namespace
}  // namespace backend
