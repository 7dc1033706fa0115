/*
 * Follows the player's session: sign-up and sign-in, the refresh of the access token, and the AES
 * key that seals the amounts. An operation first refreshes a token that is stale or of unknown
 * age, then goes out, and after a 401 may ask for one refresh more and go out once more.
 * Operations that run together share these refreshes and the popup for their failure. The tests
 * edit the signed-in user directly to age its token or change its keys, force faults on the
 * server, and then count requests, popups, diary entries and money moved.
 */
#include "backend/api/api_settings.h"
#include "backend/api/encryption.h"
#include "backend/tests/api_rig.h"
#include "engine/core/device.h"
#include "engine/text/terms.h"

namespace backend {
namespace {

using foundation::PopupType;

// Long enough in the background for the token to expire both in the app and at the server.
constexpr double TWO_HOURS = 2 * 60 * 60;

TEST(ApiSession, SignsUpInOrderAndFetchesTheGameSettingsOnce) {
  ApiRig rig;
  const SignInRequest request = rig.LogIn("first");
  // The rig's own listener writes "wallet" first, and this one adds whether the client already
  // counts as logged in. It does not yet: the balances are announced before the login is complete.
  Api::OnWalletUpdated.Listen(engine::App(), [&] { rig.diary << (Api::IsClientLoggedIn() ? "late" : "early"); });
  Api::OnClientAuthenticated.Listen(engine::App(), rig.Noting("authenticated"));

  ASSERT_TRUE(rig.Run(Api::SignUp, request));
  EXPECT_EQ(rig.TakeDiary(), "wallet early success authenticated");
  const auto signUp = rig.LastRequest("POST auth/signup/");
  EXPECT_TRUE(signUp.fields.empty());
  EXPECT_EQ(signUp.headers.at("client_version"), engine::AppVersion().toStdString());
  // There is no token yet at sign-up, so the header must be absent and not sent empty.
  EXPECT_FALSE(signUp.headers.contains("authorization"));
  EXPECT_EQ(rig.LastRequest("auth/aes_key/").status, 200);

  const User& first = *Api::StaticClient();
  EXPECT_EQ(first.UserId, CorvaneClientApi::CorvaneId());
  EXPECT_EQ(first.GameWallet.Zinto, rig.Server().Wallet().zinto.ToDouble());
  // Tokens must not show up in the log, where anyone who reads it could use them.
  EXPECT_FALSE(rig.HasLogged(first.JWTAccessToken));
  EXPECT_TRUE(ApiSettings::GetSettingsValue("welcome_prize"));
  // Setting names are matched with their case.
  EXPECT_FALSE(ApiSettings::GetSettingsValue("Welcome_Prize"));

  ASSERT_TRUE(rig.Run(Api::SignIn, request));
  // Each sign-in makes a new AES key and uploads it, hence two uploads. The game settings are
  // fetched once and serve both sign-ins.
  EXPECT_NE(Api::StaticClient()->AesSecretKey, first.AesSecretKey);
  EXPECT_EQ(rig.Server().Requests("auth/aes_key/").size(), 2u);
  EXPECT_EQ(rig.Server().Requests("game_settings").size(), 1u);
  EXPECT_TRUE(rig.popups.empty());
}

TEST(ApiSession, AnAnswerWithoutItsTokensIsAFailure) {
  ApiRig rig;
  User& user = rig.SignIn();
  const QString token = user.JWTAccessToken;

  for (const char* body : {"{}", R"({"data": {}})", R"({"data": {"access_token": ""}})"}) {
    // Three faults, one for each of the operations below. The bodies have no data, data without a
    // token, and a token that is empty.
    rig.Server().Force("", Fault::Answer(200, body), 3);
    rig.Run(Api::SignIn, {"any"});
    rig.Run(Api::RefreshToken, {"any"});
    rig.Run(Api::LinkWithGoogle, {"quill@mail.example"});
    EXPECT_EQ(rig.TakeDiary(), "failure failure failure") << body;
  }
  // Three bodies times three operations, each with a popup of its own.
  EXPECT_EQ(rig.popups.size(), 9u);
  // The failed sign-in has not replaced the user, the failed refresh has not touched the token,
  // and the failed link has not set the address.
  EXPECT_EQ(Api::StaticClient(), &user);
  EXPECT_EQ(user.JWTAccessToken, token);
  EXPECT_FALSE(user.IsEmailValid());
}

TEST(ApiSession, ASignInWithoutAWalletKeepsOnlyTheSameAccountsBalances) {
  ApiRig rig;
  const GameWallet wallet = rig.SignIn("first").GameWallet;
  // A sign-in that succeeds but brings no balances, once for each account below. The same account
  // keeps what the app knew, while another account starts from zero instead of inheriting it.
  rig.Server().Force("auth/signin/", Fault::Answer(200, R"({"data": {"access_token": "a"}})"), 2);
  EXPECT_EQ(rig.SignIn("first").GameWallet, wallet);
  EXPECT_EQ(rig.SignIn("second").GameWallet, GameWallet());
}

TEST(ApiSession, TheFirstPublicKeyServesTheWholeRun) {
  ApiRig rig;
  // Replaces the key after the sign-in has used the server's own. Both operations still work,
  // because the key that was read first stays in use and this one is never tried.
  rig.SignIn().PublicRsaKey = "<RSAKeyValue><Modulus>AQAB</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>";
  EXPECT_TRUE(rig.Run(Api::SaveAesKey));
  EXPECT_TRUE(rig.Run(Api::UpdateZinto, {1}));
}

TEST(ApiSession, AnUnreadablePublicKeySkipsTheUploadUntilTheNextSignIn) {
  ApiRig rig;
  // This has to be the first sign-in of the run, since a readable key from an earlier one would go
  // on being used.
  rig.Server().Force("auth/signin/", Fault::Answer(200, R"({"data": {"access_token": "a", "public_rsa_key": "?"}})"));
  rig.SignIn();
  EXPECT_FALSE(rig.Run(Api::SaveAesKey));
  // The upload is skipped before anything is sent, and neither callback runs. Only the result
  // tells that it did not happen.
  EXPECT_EQ(rig.TakeDiary(), "");
  EXPECT_TRUE(rig.Server().Requests("auth/aes_key/").empty());

  rig.SignIn();
  EXPECT_TRUE(rig.Run(Api::UpdateZinto, {1}));
}

TEST(ApiSession, ManyOperationsShareOneRefresh) {
  ApiRig rig;
  rig.SignIn();
  rig.Minimise(TWO_HOURS);

  // All ten start in the same frame with a stale token, so each of them finds a refresh to be
  // needed.
  for (int count = 0; count < 10; ++count) Api::GetUserWallet();
  rig.Wait(0.5f);

  const auto requests = rig.Server().Requests();
  // One refresh and ten reads. The refresh must come first, as the reads need the token it brings.
  ASSERT_EQ(requests.size(), 11u);
  EXPECT_EQ(requests.front().path, "api/v1/auth/token/");
  EXPECT_EQ(rig.diary.count("wallet"), 10);
  EXPECT_TRUE(rig.Run(Api::UpdateZinto, {1}));
  EXPECT_EQ(rig.Server().Requests("auth/token/").size(), 1u);  // the new token is fresh
  EXPECT_TRUE(rig.popups.empty());
}

// The app's idea of a token's age is not the server's: a token of unknown age is sent, and the server judges it.
TEST(ApiSession, TenWaitersOnARefreshThatKeepsFailingShareItAndAreAllSent) {
  ApiRig rig;
  User& user = rig.SignIn();
  const QString token = user.JWTAccessToken;
  user.AccessTokenExpireDate = engine::MinDate();  // as a sign-in answer without an expiry leaves it
  // More failures than the test can use up, so that the refresh stays down throughout.
  rig.Server().Force("auth/token/", Fault::Refuse(server::Error::Internal), 100);

  std::vector<ApiTask<GetWalletResponse>> reads;
  for (int count = 0; count < 10; ++count) reads.push_back(Api::GetUserWallet({}, {engine::App(), rig.Noting("read")}));
  for (const auto& read : reads) rig.Await(read);
  rig.Step(2);

  EXPECT_EQ(rig.Server().Requests("auth/token/").size(), 1u);
  EXPECT_LE(rig.popups.size(), 1u);
  EXPECT_EQ(rig.Server().Requests("GET wallet/").size(), 10u);
  EXPECT_EQ(rig.diary.count("read"), 10);
  // A failed refresh leaves the old token in place, and that is what lets the reads go out.
  EXPECT_EQ(user.JWTAccessToken, token);
}

TEST(ApiSession, ATokenOfUnknownAgeGoesOutWhileTheRefreshIsDown) {
  ApiRig rig;
  User& user = rig.SignIn();
  user.AccessTokenExpireDate = engine::MinDate();
  const QString token = user.JWTAccessToken;
  // Emptied, so that the balance checked below can only come from the answer to this read.
  user.GameWallet = {};
  rig.Server().Force("auth/token/", Fault::CutOff(), 100);

  EXPECT_TRUE(rig.Run(Api::GetUserWallet));
  EXPECT_EQ(user.GameWallet.Zinto, rig.Server().Wallet().zinto.ToDouble());
  EXPECT_EQ(rig.Server().Requests("auth/token/").size(), 1u);
  EXPECT_EQ(rig.Server().Requests("GET wallet/").size(), 1u);

  EXPECT_EQ(user.JWTAccessToken, token);

  // The next operation tries the refresh again, once.
  EXPECT_TRUE(rig.Run(Api::GetUserWallet));
  EXPECT_EQ(rig.Server().Requests("auth/token/").size(), 2u);
  EXPECT_EQ(rig.Server().Requests("GET wallet/").size(), 2u);
}

// After the failed refresh the old token goes out and is refused, and the refusals share one refresh: every credit
// lands once.
TEST(ApiSession, TenCreditsThatWaitedOnARefreshThatFailedOnceLandOnceEach) {
  ApiRig rig;
  const User& user = rig.SignIn();
  // Kept as text, because the second refresh replaces the user's token.
  const std::string oldToken = ("Bearer " + user.JWTAccessToken).toStdString();
  const double zinto = rig.Server().Wallet().zinto.ToDouble();
  rig.Minimise(TWO_HOURS);
  // Only the first refresh fails. The old token then goes out, is refused with 401, and the second
  // refresh brings the token with which all ten credits land.
  rig.Server().Force("auth/token/", Fault::Refuse(server::Error::Internal));

  std::vector<ApiTask<UpdateZintoResponse>> credits;
  for (int amount = 1; amount <= 10; ++amount) {
    credits.push_back(
        Api::UpdateZinto({float(amount), TransactionType::F2PReward}, {engine::App(), rig.Noting("credit")}));
  }
  for (const auto& credit : credits) rig.Await(credit);
  rig.Step(2);

  const auto refreshes = rig.Server().Requests("auth/token/");
  const auto updates = rig.Server().Requests("PUT wallet/zinto/");
  ASSERT_EQ(refreshes.size(), 2u);
  ASSERT_FALSE(updates.empty());
  EXPECT_EQ(updates[0].status, 401);
  EXPECT_EQ(updates[0].headers.at("authorization"), oldToken);
  // The numbers give the order at the server: the second refresh was asked for after the first
  // refusal, not before it.
  EXPECT_GT(refreshes[1].number, updates[0].number);
  // Twice for each credit is the upper limit: one refusal and one repeat.
  EXPECT_LE(updates.size(), 20u);
  EXPECT_EQ(std::ranges::count_if(updates, [](const auto& update) { return update.status == 200; }), 10);
  EXPECT_EQ(rig.diary.count("credit"), 10);
  // The amounts 1 to 10 add up to 55. A credit that landed twice or not at all would change the
  // sum.
  EXPECT_EQ(rig.Server().Wallet().zinto, zinto + 55);
  EXPECT_EQ(rig.popups.size(), 1u);  // the failed refresh's own
}

// With the refresh down and the token expired at the server too, the refusals of the requests that waited on the
// failed refresh ask for one refresh more, and then the refusal is their answer: no refresh for each of them.
TEST(ApiSession, TenCreditsOnARefreshThatKeepsFailingAreEachSentOnceAndAskForOneRefreshMore) {
  ApiRig rig;
  rig.SignIn();
  const double zinto = rig.Server().Wallet().zinto.ToDouble();
  rig.Minimise(TWO_HOURS);
  rig.Server().Force("auth/token/", Fault::Refuse(server::Error::Internal), 100);

  std::vector<ApiTask<UpdateZintoResponse>> credits;
  for (int amount = 1; amount <= 10; ++amount) {
    credits.push_back(
        Api::UpdateZinto({float(amount), TransactionType::F2PReward}, {}, {engine::App(), rig.Noting("failure")}));
  }
  for (const auto& credit : credits) rig.Await(credit);
  rig.Step(2);

  EXPECT_EQ(rig.Server().Requests("auth/token/").size(), 2u);
  EXPECT_EQ(rig.popups.size(), 1u);  // the second refresh failed as the first did
  const auto updates = rig.Server().Requests("PUT wallet/zinto/");
  // One request for each credit: with the second refresh failed there is no new token, so nothing
  // is repeated.
  EXPECT_EQ(updates.size(), 10u);
  EXPECT_TRUE(std::ranges::all_of(updates, [](const auto& update) { return update.status == 401; }));
  EXPECT_EQ(rig.diary.count("failure"), 10);
  EXPECT_EQ(rig.Server().Wallet().zinto, zinto);
}

// What the server and the player saw of one tap. `credits` counts the updates answered with 200,
// not the money.
struct Figures {
  std::size_t refreshes, popups, requests, credits;
  bool operator==(const Figures&) const = default;
};
// GoogleTest finds this by its name and signature, and uses it to print both sides when a
// comparison fails.
void PrintTo(const Figures& figures, std::ostream* out) {
  *out << figures.refreshes << " refreshes, " << figures.popups << " popups, " << figures.requests << " requests, "
       << figures.credits << " credits";
}

// What one tap costs while the refresh is down: a burst of ten credits, then one credit more. The repeat that a refusal
// asks for saves the credits when the refresh comes back; when it fails as the refresh before it did, the person has
// been told already.
TEST(ApiSession, OneTapTellsOfOneFailureWhateverTheRefreshDoes) {
  struct Case {
    const char* name;
    // How many refreshes the server refuses before it answers them properly again. 100 stands for
    // all of them.
    int refreshFailures;
    // Whether the server still accepts the token that the app wants to refresh.
    bool isOldTokenTaken;
    Figures burst, later;
  };
  // With one failure the burst takes 11 requests for 10 credits: one is refused, and all ten land
  // with the new token, which the later tap then uses without a refresh. When every refresh fails
  // and the token is refused, the later tap again costs two refreshes and one popup, and its
  // single request earns nothing.
  const Case cases[] = {
      {"always failing, old token refused", 100, false, {2, 1, 10, 0}, {2, 1, 1, 0}},
      {"failing once", 1, false, {2, 1, 11, 10}, {0, 0, 1, 1}},
      {"always failing, old token taken", 100, true, {1, 1, 10, 10}, {1, 1, 1, 1}},
      {"valid token", 0, false, {0, 0, 10, 10}, {0, 0, 1, 1}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ApiRig rig;
    User& user = rig.SignIn();
    const double zinto = rig.Server().Wallet().zinto.ToDouble();
    // There are two ways to make the app refresh. An unknown expiry leaves the token valid at the
    // server, while time in the background ends it there too. The row with the valid token does
    // neither.
    if (test.isOldTokenTaken) {
      user.AccessTokenExpireDate = engine::MinDate();
    } else if (test.refreshFailures > 0) {
      rig.Minimise(TWO_HOURS);
    }
    if (test.refreshFailures > 0) {
      rig.Server().Force("auth/token/", Fault::Refuse(server::Error::Internal), test.refreshFailures);
    }
    // Starts `count` credits without waiting in between, so that they can share a refresh, and
    // then waits for them all. It clears the log and the popups at its end, so the next tap is
    // counted from zero.
    const auto tap = [&](int first, int count) {
      std::vector<ApiTask<UpdateZintoResponse>> credits;
      for (int amount = first; amount < first + count; ++amount) {
        credits.push_back(Api::UpdateZinto({float(amount), TransactionType::F2PReward}));
      }
      for (const auto& credit : credits) rig.Await(credit);
      rig.Step(2);
      const auto updates = rig.Server().Requests("PUT wallet/zinto/");
      const Figures figures{rig.Server().Requests("auth/token/").size(), rig.popups.size(), updates.size(),
                            std::size_t(std::ranges::count(updates, 200, &server::LoggedRequest::status))};
      ::testing::Test::RecordProperty(std::string(test.name) + (count > 1 ? ": burst" : ": later"),
                                      QString("%1 %2 %3 %4")
                                          .arg(figures.refreshes)
                                          .arg(figures.popups)
                                          .arg(figures.requests)
                                          .arg(figures.credits)
                                          .toStdString());
      rig.Server().ClearRequests();
      rig.popups.clear();
      return figures;
    };

    EXPECT_EQ(tap(1, 10), test.burst);
    EXPECT_EQ(tap(11, 1), test.later);
    // The burst lands as a whole or not at all, and is worth 1 + ... + 10 = 55. The later credit
    // is worth 11. So the first row moves nothing and each of the others moves 66.
    const int landed = int(test.burst.credits > 0) * 55 + int(test.later.credits) * 11;
    EXPECT_EQ(rig.Server().Wallet().zinto, zinto + landed);
  }
}

// The popups are compared, not the codes: a refresh that fails with the server's error and then without an answer shows
// one and the same popup, and a repeat that finds the backend under maintenance says so.
TEST(ApiSession, ARepeatThatFailsOtherwiseThanItsRefreshIsShown) {
  struct Case {
    const char* name;
    Fault repeat;
    // The popups in order: the one for the first failed refresh, then one for the repeat if it has
    // something else to say.
    std::vector<PopupType> popups;
  };
  const Case cases[] = {
      {"cut off", Fault::CutOff(), {PopupType::Error}},
      {"maintenance", Fault::Refuse(503), {PopupType::Error, PopupType::Maintenance}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ApiRig rig;
    rig.SignIn();
    rig.Minimise(TWO_HOURS);
    // Faults on one route are used up in the order they were set: the first refresh gets this one
    // and the repeat gets the next.
    rig.Server().Force("auth/token/", Fault::Refuse(server::Error::Internal));
    rig.Server().Force("auth/token/", test.repeat);

    // The operation reports its own refusal, not the error of the refresh that failed behind it.
    EXPECT_EQ(rig.Run(Api::UpdateZinto, {1, TransactionType::F2PReward}).error.value().StatusCode, 401);
    EXPECT_EQ(rig.Server().Requests("auth/token/").size(), 2u);
    std::vector<PopupType> popups;
    for (const PopupNotice& popup : rig.popups) popups.push_back(popup.popupType);
    EXPECT_EQ(popups, test.popups);
  }
}

// Two taps, the second made while the first one's repeat is under way: each tells of its failure once.
TEST(ApiSession, ATapThatWaitedOnAnotherTapsRepeatIsToldOfItsOwnFailure) {
  ApiRig rig;
  rig.SignIn();
  const double zinto = rig.Server().Wallet().zinto.ToDouble();
  rig.Minimise(TWO_HOURS);
  Fault held = Fault::Refuse(server::Error::Internal);
  // The server keeps the request until it is released, which gives the second tap time to start
  // during the repeat.
  held.hold_request = true;
  // Three faults in order: the first tap's refresh, its repeat, which is held, and whatever is
  // asked for afterwards.
  rig.Server().Force("auth/token/", Fault::Refuse(server::Error::Internal));
  rig.Server().Force("auth/token/", held);
  rig.Server().Force("auth/token/", Fault::Refuse(server::Error::Internal), 100);

  const auto first = Api::UpdateZinto({1, TransactionType::F2PReward});
  // The second tap may start only once the repeat has reached the server. Any sooner, and it would
  // share the first refresh.
  rig.WaitUntil("the first tap's repeat", [&] { return rig.Server().HeldCount() == 1; });
  const auto second = Api::UpdateZinto({2, TransactionType::F2PReward});
  rig.Step(10);
  // This popup belongs to the first tap's first refresh. The second tap is still waiting and has
  // nothing to tell yet.
  EXPECT_EQ(rig.popups.size(), 1u);
  rig.Server().Release();
  EXPECT_FALSE(rig.Await(first));
  EXPECT_FALSE(rig.Await(second));
  rig.Step(2);

  // Two refreshes for the first tap and one more for the second, which had shared the held repeat
  // and was then refused itself. Each tap sent its credit once and showed one popup.
  EXPECT_EQ(rig.Server().Requests("auth/token/").size(), 3u);
  EXPECT_EQ(rig.Server().Requests("PUT wallet/zinto/").size(), 2u);
  EXPECT_EQ(rig.popups.size(), 2u);
  EXPECT_EQ(rig.Server().Wallet().zinto, zinto);
}

// A token that the app holds for fresh and the server refuses: the requests refused together ask for one refresh, and
// when it fails, the refusal is their answer.
TEST(ApiSession, RequestsRefusedTogetherShareOneRefresh) {
  for (const bool isRefreshed : {true, false}) {
    SCOPED_TRACE(isRefreshed ? "refreshed" : "not refreshed");
    ApiRig rig;
    rig.SignIn();
    const double zinto = rig.Server().Wallet().zinto.ToDouble();
    // Ten refusals, one for the first sending of each credit, so that the repeats reach the
    // server's own handling.
    rig.Server().Force("wallet/zinto/", Fault::Refuse(401), 10);
    if (!isRefreshed) rig.Server().Force("auth/token/", Fault::Refuse(server::Error::Internal));

    std::vector<ApiTask<UpdateZintoResponse>> credits;
    for (int amount = 1; amount <= 10; ++amount) {
      credits.push_back(Api::UpdateZinto({float(amount), TransactionType::F2PReward},
                                         {engine::App(), rig.Noting("credit")},
                                         {engine::App(), rig.Noting("failure")}));
    }
    for (const auto& credit : credits) rig.Await(credit);
    rig.Step(2);

    EXPECT_EQ(rig.Server().Requests("auth/token/").size(), 1u);
    // After a refresh the ten refused credits go out again, which makes 20. Without one they end
    // with their refusal.
    EXPECT_EQ(rig.Server().Requests("PUT wallet/zinto/").size(), isRefreshed ? 20u : 10u);
    EXPECT_EQ(rig.diary.count(isRefreshed ? "credit" : "failure"), 10);
    EXPECT_EQ(rig.Server().Wallet().zinto, zinto + (isRefreshed ? 55 : 0));
    EXPECT_EQ(rig.popups.size(), isRefreshed ? 0u : 1u);
  }
}

// Each operation refreshes a token whose age it does not know, once; those that start together share that refresh.
TEST(ApiSession, ATokenWithoutAnExpiryIsRefreshedOnceForEachOperation) {
  ApiRig rig;
  User& user = rig.SignIn();
  // Refreshes once for real, to have a token that the server accepts. The forced answers below
  // then hand out this same token.
  ASSERT_TRUE(rig.Run(Api::RefreshToken, {user.JWTRefreshToken}));
  const QString token = user.JWTAccessToken;  // one that the server holds, in answers that give no expiry
  rig.Server().Force("auth/token/", Fault::Answer(200, R"({"data": {"access_token": ")" + token.toStdString() + "\"}}"),
                     3);
  user.AccessTokenExpireDate = engine::MinDate();
  // The refresh above must not be counted.
  rig.Server().ClearRequests();

  for (int count = 0; count < 10; ++count) Api::GetUserWallet();
  rig.Wait(0.5f);
  // The ten reads started together and share one refresh. The two further down run one after the
  // other and each need their own, which makes 3 refreshes and 12 reads.
  EXPECT_EQ(rig.Server().Requests("auth/token/").size(), 1u);
  EXPECT_EQ(rig.Server().Requests("GET wallet/").size(), 10u);

  EXPECT_TRUE(rig.Run(Api::GetUserWallet));
  EXPECT_TRUE(rig.Run(Api::GetUserWallet));
  EXPECT_EQ(rig.Server().Requests("auth/token/").size(), 3u);
  EXPECT_EQ(rig.Server().Requests("GET wallet/").size(), 12u);
  EXPECT_EQ(user.JWTAccessToken, token);
  EXPECT_TRUE(rig.popups.empty());
}

// A request refused for its token moved nothing: it goes again after the refresh, with its own id and stamp.
TEST(ApiSession, ARequestRefusedForItsTokenGoesOnceMoreAfterARefresh) {
  ApiRig rig;
  const User& user = rig.SignIn();
  const QString token = user.JWTAccessToken;
  const double zinto = rig.Server().Wallet().zinto.ToDouble();
  rig.Server().Force("wallet/zinto/", Fault::Refuse(401));

  EXPECT_TRUE(rig.Run(Api::UpdateZinto, {5, TransactionType::F2PReward}));
  // The refusal in between stays hidden: the caller hears of one success, and no failure is
  // announced.
  EXPECT_EQ(rig.TakeDiary(), "success wallet");
  EXPECT_NE(user.JWTAccessToken, token);
  EXPECT_EQ(rig.Server().Wallet().zinto, zinto + 5);
  const auto updates = rig.Server().Requests("PUT wallet/zinto/");
  ASSERT_EQ(updates.size(), 2u);
  EXPECT_EQ(updates[0].status, 401);
  EXPECT_EQ(updates[1].status, 200);
  // The repeat is built as a new request. It must not reuse the id of the refused one, and it
  // carries the new token.
  EXPECT_NE(updates[0].headers.at("request_id"), updates[1].headers.at("request_id"));
  EXPECT_EQ(updates[1].headers.at("authorization"), ("Bearer " + user.JWTAccessToken).toStdString());
  EXPECT_EQ(rig.Server().Requests("auth/token/").size(), 1u);

  // Once only: a second refusal is the operation's failure.
  rig.Server().Force("wallet/zinto/", Fault::Refuse(401), 2);
  // Both the request and its repeat are refused, and there is no third try. That makes four
  // updates in all, of which one moved money.
  EXPECT_EQ(rig.Run(Api::UpdateZinto, {5, TransactionType::F2PReward}).error.value().StatusCode, 401);
  EXPECT_EQ(rig.Server().Requests("PUT wallet/zinto/").size(), 4u);
  EXPECT_EQ(rig.Server().Wallet().zinto, zinto + 5);
  EXPECT_TRUE(rig.popups.empty());
}

TEST(ApiSession, AGoogleLinkRenewsTheTokensAndKeepsTheExpiryAndTheKey) {
  ApiRig rig;
  const User& user = rig.SignIn();
  const QString token = user.JWTAccessToken;
  const QDateTime expiry = user.AccessTokenExpireDate;

  // The plus sign and the letter outside ASCII must reach the server unchanged, which they would
  // not if the field were encoded wrongly.
  ASSERT_TRUE(rig.Run(Api::LinkWithGoogle, {"quill+çay@mail.example"}));
  EXPECT_EQ(rig.LastRequest("PUT player/link/google/").fields.at("email"), "quill+çay@mail.example");
  EXPECT_EQ(user.EMail, "quill+çay@mail.example");
  EXPECT_EQ(user.AuthenticationStatus, foundation::AuthenticationStatus::GoogleSignedIn);
  EXPECT_NE(user.JWTAccessToken, token);
  EXPECT_EQ(user.AccessTokenExpireDate, expiry);
  EXPECT_FALSE(rig.HasLogged(user.JWTRefreshToken));
  // The amount is sealed with the key from the sign-in, so its success shows that the link has
  // left the key in use.
  EXPECT_TRUE(rig.Run(Api::UpdateZinto, {1}));
}

TEST(ApiSession, NothingOfThePreviousAccountReachesTheNextOne) {
  ApiRig rig;
  User& first = rig.SignIn("first");
  // The credit gets through, but its answer is kept back until the other account has signed in.
  rig.Server().Force("wallet/zinto/", Fault::HoldAnswer());
  const auto answeredLate = Api::UpdateZinto({1000}, {engine::App(), rig.Noting("success")});
  // Makes the next operation start with a refresh. The answer to that is held as well, so the
  // operation is still waiting when the account changes.
  first.AccessTokenExpireDate = engine::MinDate();
  rig.Server().Force("auth/token/", Fault::HoldAnswer());
  const auto sentLate = Api::UpdateZinto({-100});

  const User& second = rig.SignIn("second");
  const GameWallet wallet = second.GameWallet;
  const QString token = second.JWTAccessToken;
  rig.Server().Release();

  EXPECT_TRUE(rig.Await(answeredLate));
  EXPECT_TRUE(rig.Await(sentLate));
  // The caller of the late credit still hears of its success, but no wallet is announced, as the
  // balance belongs to the first account.
  EXPECT_EQ(rig.TakeDiary(), "success");
  EXPECT_EQ(second.GameWallet, wallet);
  // The late refresh was for the first account's token, and must not replace this one.
  EXPECT_EQ(second.JWTAccessToken, token);
  // Neither the 1000 nor the -100 has moved the second account's money.
  EXPECT_EQ(rig.Server().Wallet().zinto.ToDouble(), wallet.Zinto);
}

// Requests travel on parallel connections, so an amount may overtake the upload of its key, and an upload may be lost.
TEST(ApiSession, AmountsAreSealedOnlyWithAKeyThatTheServerHolds) {
  ApiRig rig;
  const SignInRequest request = rig.LogIn("first");
  // Keeps the upload of the key waiting, so that the amount below could arrive before it.
  rig.Server().Force("auth/aes_key/", Fault::Hold());
  ASSERT_TRUE(rig.Run(Api::SignIn, request));
  const double zinto = Api::StaticClient()->GameWallet.Zinto;
  const auto overtaking = Api::UpdateZinto({5, TransactionType::Ads});
  // Gives the amount a few frames in which to be sent too early. It would then be sealed with a
  // key that the server does not hold yet.
  rig.Step(5);
  rig.Server().Release();
  EXPECT_TRUE(rig.Await(overtaking));

  // Now the upload is lost. The next amount has to notice this and upload the key again before it
  // is sealed.
  rig.Server().Force("auth/aes_key/", Fault::Answer(502, "<html>Bad Gateway</html>"));
  ASSERT_TRUE(rig.Run(Api::SignIn, request));
  rig.Step(5);
  EXPECT_TRUE(rig.Run(Api::UpdateZinto, {5, TransactionType::Ads}));
  EXPECT_EQ(rig.Server().Wallet().zinto, zinto + 10);
  // The upload that was held, the one that was lost and the one made again for the second amount.
  EXPECT_EQ(rig.Server().Requests("auth/aes_key/").size(), 3u);
}

// A made-up success stores no key at the server, so the key is uploaded again before the next amount.
TEST(ApiSession, AKeyIsTakenOnlyWhenTheServerSaysItHoldsIt) {
  ApiRig rig;
  const SignInRequest request = rig.LogIn("first");
  // The first body says nothing of a key and the second holds something else in its place. Neither
  // may count as a stored key, even with status 200.
  for (const char* body : {"{}", R"({"code":200,"data":"?"})"}) {
    rig.Server().Force("auth/aes_key/", Fault::Answer(200, body));
    ASSERT_TRUE(rig.Run(Api::SignIn, request));
    const double zinto = rig.Server().Wallet().zinto.ToDouble();
    rig.Step(5);
    EXPECT_TRUE(rig.Run(Api::UpdateZinto, {5, TransactionType::Ads})) << body;
    EXPECT_EQ(rig.Server().Wallet().zinto, zinto + 5) << body;
  }
  // The player is not bothered with any of this: the upload is made again without a popup.
  EXPECT_TRUE(rig.popups.empty());
}

// The cipher texts were worked out with the openssl command.
TEST(ApiSession, AmountsTravelEncryptedInTheDevicesNotation) {
  ApiRig rig;
  User& user = rig.SignIn();
  // A fixed key and IV make the cipher text the same on every run, so that it can be compared with
  // a known one.
  user.AesSecretKey = "0123456789abcdef0123456789abcdef";
  user.AesIV = "fedcba9876543210";
  // Turkish writes a comma for the decimal point. The amount is written in the device's notation
  // before it is encrypted, so the language changes the cipher text.
  engine::Device::Current().locale = QLocale(QLocale::Turkish);

  const std::pair<float, const char*> cases[] = {
      {1000, "JCWuTtuzgTTXAgTjuOz13g=="},
      {-10, "ENttE2IyH7Lpxhimkp9liw=="},
      {2.5f, "Ol69+Mw2fVmPXDUffjhLWQ=="},        // "2,5"
      {12345678.f, "dnS3UqOqTv6VoG2aFAyTKQ=="},  // "1,234568E+07"
  };
  for (const auto& [amount, cipherText] : cases) {
    // The result is not looked at: the server was never given the key set above, and the test is
    // about what was sent.
    rig.Run(Api::UpdateZinto, {amount, TransactionType::Entrance});
    const auto request = rig.LastRequest("PUT wallet/zinto/");
    EXPECT_EQ(request.fields, (server::TextMap{{"encryptedAmount", cipherText}, {"transactionType", "7"}}));
    EXPECT_EQ(request.headers.at("accept"), "application/json");
  }
  // The way back: the second row's text opens to its amount with the same key and IV.
  EXPECT_EQ(AesEncryptionHelper::AesDecrypt(QByteArray::fromBase64(cases[1].second), user.AesSecretKey, user.AesIV),
            "-10");
}

// As on a device whose clock is wrong and which has not reached the world time: the refusal shows its popup, is not
// sent again, and reads the world time afresh, after which the next request goes through.
TEST(ApiSession, ARefusedSigningShowsItsPopupAndReadsTheWorldTimeAgain) {
  ApiRig rig;
  const User& user = rig.SignIn();
  const GameWallet wallet = user.GameWallet;
  // Moves the server's clock away from the app's, so that the time in the signature no longer
  // fits.
  rig.Server().ShiftClock(std::chrono::minutes(20));

  EXPECT_FALSE(rig.Run(Api::UpdateZinto, {5, TransactionType::Ads}));
  ASSERT_EQ(rig.popups.size(), 1u);
  EXPECT_EQ(rig.popups[0].message, engine::terms::Text("ExceptionMessages/ZINTO_API_EXCEPTION_14001"));
  EXPECT_EQ(user.GameWallet, wallet);
  EXPECT_EQ(rig.Server().Wallet().zinto, wallet.Zinto);
  // Unlike a refusal for the token, this one is not followed by a repeat.
  EXPECT_EQ(rig.Server().Requests("wallet/zinto/").size(), 1u);

  // The time is read in the background after the refusal, so the next update must wait for it or
  // it would be refused as well.
  rig.WaitUntil("the world time", [&] { return rig.Server().Requests("api/timezone/Etc/UTC/").size() == 1; });
  rig.Step(2);
  EXPECT_TRUE(rig.Run(Api::UpdateZinto, {5, TransactionType::Ads}));
  EXPECT_EQ(rig.Server().Wallet().zinto, wallet.Zinto + 5);
  EXPECT_EQ(rig.popups.size(), 1u);
}

}  // namespace
}  // namespace backend
