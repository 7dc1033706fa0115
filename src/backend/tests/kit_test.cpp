/*
 * Drives the player and server sides of the kit against the rig's backend and checks signing,
 * stored tokens, failed answers and renewal after a 401. Await completes a call, while its
 * callbacks write words into a diary whose order is then compared. Each side keeps its token in
 * memory and in a file of its own, and Restart makes the next call depend on the file. A forced
 * fault must be in place before the request that should meet it.
 */
#include <gtest/gtest.h>

#include "backend/kit/corvane_error.h"
#include "backend/kit/corvane_hash_creator.h"
#include "backend/kit/corvane_http.h"
#include "backend/kit/token_manager.h"
#include "backend/tests/api_rig.h"
#include "engine/core/device.h"

namespace backend {
namespace {

using Client = CorvaneClientApi;
using Server = CorvaneServerApi;
using engine::App;

// The expected values were worked out with the openssl command.
TEST(Kit, SignsAndEncryptsAsOpenSslDoes) {
  ApiRig rig;
  // The result is 64 hex digits followed by the second argument unchanged, here 0123456789.
  EXPECT_EQ(CorvaneHashCreator::CreateHash({"abc"}, "0123456789"),
            "511051e99e77558e9a1101cca0cb8b7f46d576e47079765a3a44712f2fc16b2f0123456789");
  EXPECT_EQ(CorvaneHashCreator::CreateHash({"hello world!!", "42"}, "AbCdE12345"),
            "792c5ce883103b2012a35b44d7bc4ee0822a4e70a12e1be6c4c7e1475869a0d3AbCdE12345");

  // The encrypted file is planted ready-made, so reading the token back tests decryption alone. A
  // changed key or cipher would fail here even if writing and reading still agreed with each
  // other.
  engine::storage::Write(
      Server::SERVER_INFO_FILE,
      QByteArray::fromBase64(
          "PrJ/Um+88gDUy+0OQ6Kf3E7vKKZmpqhwWNO06CeV36yGQ78UOcclbe3FPgyQKGeViBAgRcnDZh76sOjYJhyqrahuf3FxZH/"
          "buyr3oz6LKjw="));
  EXPECT_EQ(rig.Await(Server::GetCachedToken()).value().AccessToken, "from-openssl");
}

TEST(Kit, ReusesTheServerTokenUntilItIsOldOrDamaged) {
  ApiRig rig;
  // Tells whether a fresh start had to ask for a token. The request list is cleared after the
  // restart, so that just this authentication counts.
  const auto fetchesAtNextStart = [&rig] {
    rig.Restart();
    rig.Server().ClearRequests();
    EXPECT_TRUE(rig.Await(Server::AuthenticateWithServer()));
    return !rig.Server().Requests("oauth/token").empty();
  };
  EXPECT_TRUE(fetchesAtNextStart());
  EXPECT_FALSE(engine::storage::Read(Server::SERVER_INFO_FILE).value().contains("access_token"));
  // The reuse does not renew the token's age: LIFETIME_SECONDS - 60 and then 60 more add up to the
  // full lifetime, at which the token already counts as old.
  rig.Clock().Advance(TokenManager::LIFETIME_SECONDS - 60);
  EXPECT_FALSE(fetchesAtNextStart());
  rig.Clock().Advance(60);
  EXPECT_TRUE(fetchesAtNextStart());
  engine::storage::Write(Server::SERVER_INFO_FILE, "damaged");
  EXPECT_TRUE(fetchesAtNextStart());

  Server::RevokeCachedToken();
  rig.Server().Force("oauth/token", Fault::Answer(HTTP_UNAUTHORIZED, "{}"));
  // A refusal by the token route itself opens no popup. The response object exists even now, so a
  // non-null pointer does not mean that the server is authenticated; IsAuthenticated does.
  EXPECT_FALSE(rig.Await(Server::AuthenticateWithServer()));
  EXPECT_FALSE(Server::IsAuthenticated());
  EXPECT_NE(Server::OAuthServerResponse(), nullptr);
  EXPECT_TRUE(rig.popups.empty());
}

TEST(Kit, TheBackendAcceptsEveryOperation) {
  ApiRig rig;
  rig.SignIn();
  EXPECT_EQ(rig.Await(Client::GetCachedToken()).value().Token, Client::StaticClient()->Token);
  EXPECT_TRUE(rig.Await(Server::CheckAppVersion({"1.0.0"})).reply.value().AndroidVersionResponse.value().Success);
  EXPECT_EQ(rig.LastRequest("version/check").headers.at("client_version"), engine::AppVersion().toStdString());

  // The signed prefix ends with a character outside the basic plane.
  const QString name = "Şığ & Ç+=🦊 tilki";
  EXPECT_TRUE(rig.Await(Client::UpdateDisplayName({name})));
  EXPECT_TRUE(rig.Await(Client::UpdateAvatarId({3})));

  const Session session = rig.Await(Client::GetAllActiveSessions()).reply.value().Sessions.value().at(0);
  EXPECT_LT(session.StartsAt(), session.EndsAt());
  EXPECT_FALSE(session.reward.rewardRows.empty());
  EXPECT_TRUE(rig.Await(Client::UpdatePlayerStatistics({Client::CorvaneId(), 9'000'000, session.Name})));
  const auto row = rig.Await(Client::GetLeaderBoardAroundPlayer({session.Name})).reply.value();
  // Name, score and avatar were sent by three separate calls and come back in one row, so the
  // special characters survived the trip in both directions.
  EXPECT_EQ(std::tuple(row.Rank, row.MaxScore, row.UserResponse.DisplayName, row.UserResponse.AvatarId),
            std::tuple(1, 9'000'000, name, 3));
  // The first row for 2 has rank 11, which fits pages of ten counted from 1.
  EXPECT_EQ(rig.Await(Client::GetLeaderBoard({session.Name, 2})).reply.value().Data.at(0).Rank, 11);

  EXPECT_FALSE(rig.Await(Client::GetWordPool({"en"})).reply.value().Words.empty());
  EXPECT_TRUE(rig.Await(Client::SendGameTracker({.gameScore = 5, .JSON_Data = "[]"})));
  EXPECT_FALSE(rig.LastRequest("event/log").fields.contains("hash"));
  EXPECT_TRUE(rig.Await(Server::GetPlaidLink()).reply.value().Link.startsWith("http"));

  PlaidLinkData link{"token", "id", "0042", "Savings", "savings", "depository", {{{._id = "id"}}}, "ins", "Bank", "s"};
  EXPECT_TRUE(rig.Await(Client::AddPlaidBankAccount({link})));
  // Absent optional members are written as null instead of being left out.
  EXPECT_EQ(rig.LastRequest("payment/plaid/createPlaidAccount").fields.at("accounts"),
            R"([{"_id":"id","meta":null,"subtype":null,"type":null}])");
  // Without the mask the call fails before anything is sent, so the request count stays at one.
  link.account_mask.reset();
  EXPECT_FALSE(rig.Await(Client::AddPlaidBankAccount({link})));
  EXPECT_EQ(rig.Server().Requests("payment/plaid/createPlaidAccount").size(), 1);
}

TEST(Kit, ABadAnswerFailsOnceAndLogsNobodyIn) {
  ApiRig rig;
  rig.Await(Server::AuthenticateWithServer());
  // The code is the HTTP status when the server reports an error, and 0 when no usable answer
  // came. A 200 with an empty body, a missing token or a token of the wrong type therefore gives 0
  // too.
  const std::pair<Fault, int> cases[] = {
      {Fault::Answer(500, "{}"), 500},
      {Fault::CutOff(), 0},
      {Fault::Garble(), 0},
      {Fault::Answer(200, ""), 0},
      {Fault::Answer(200, R"({"qel_id": "A"})"), 0},
      {Fault::Answer(200, R"({"qel_id": "A", "token": []})"), 0},
  };
  for (const auto& [fault, code] : cases) {
    rig.Server().Force("login", fault);
    const auto result =
        rig.Await(Client::LoginWithCustomId({"guest"}, {App(), rig.Noting("success")}, {App(), rig.Noting("failure")}));
    EXPECT_EQ(rig.TakeDiary(), "failure");
    EXPECT_EQ(result.code, code);
    EXPECT_FALSE(result.error.isEmpty());
  }
  EXPECT_FALSE(Client::IsClientLoggedIn());
  EXPECT_TRUE(rig.popups.empty());

  // An exception from the success callback is caught and turned into a failed result, and the
  // failure callback runs as well.
  const auto throwing = [] { throw CorvaneException(CorvaneExceptionCode::Error, "thrown"); };
  EXPECT_EQ(rig.Await(Client::GetWordPool({"en"}, {App(), throwing}, {App(), rig.Noting("failure")})).error, "thrown");
  EXPECT_EQ(rig.TakeDiary(), "failure");
}

TEST(Kit, WhatCannotBeSentFails) {
  ApiRig rig;
  // Nobody is logged in, so both calls go straight to their failure callbacks.
  rig.Await(Client::GetAllActiveSessions({}, {}, {App(), rig.Noting("no-token")}));
  rig.Await(Server::GetPlaidLink({}, {}, {App(), rig.Noting("no-player")}));
  EXPECT_EQ(rig.TakeDiary(), "no-token no-player");
  // The kit's settings are gone from the restart on, and authentication then fails without a
  // request.
  rig.settings.erase("kit");
  rig.Restart();
  EXPECT_FALSE(rig.Await(Server::AuthenticateWithServer()));
  EXPECT_TRUE(rig.Server().Requests().empty());
}

TEST(Kit, ARejectedServerTokenIsRenewedAndTheRequestRepeated) {
  ApiRig rig;
  rig.LogIn("guest");
  // The tokens are revoked on the backend alone, so the client still believes in its own until the
  // 401 arrives. That removes the server's file and leaves the player's in place.
  rig.Server().RevokeTokens(server::TokenKind::KitServer);
  const auto result =
      rig.Await(Server::CheckAppVersion({"1"}, {App(), rig.Noting("success")}, {App(), rig.Noting("failure")}));
  EXPECT_EQ(result.code, HTTP_UNAUTHORIZED);
  EXPECT_FALSE(engine::storage::Exists(Server::SERVER_INFO_FILE));
  EXPECT_TRUE(engine::storage::Exists(Client::CLIENT_INFO_FILE));
  ASSERT_EQ(rig.popups.size(), 1);
  EXPECT_EQ(rig.popups[0].popupType, foundation::PopupType::SessionExpired);

  // Confirming the popup renews the token and repeats the same request with the same callbacks,
  // hence a success after the failure in the diary.
  rig.popups[0].onConfirmed();
  rig.Step(10);
  EXPECT_EQ(rig.TakeDiary(), "failure success");
  EXPECT_TRUE(engine::storage::Exists(Server::SERVER_INFO_FILE));
}

TEST(Kit, TheWordPoolAndTheBankLinkRenewTheTokenThatTheyDidNotSend) {
  ApiRig rig;
  rig.LogIn("guest");
  // Which token is dropped depends on the API that made the call: a refused word pool costs the
  // player's file, a refused bank link the server's.
  rig.Server().Force("word/all", Fault::Answer(HTTP_UNAUTHORIZED, "{}"));
  rig.Await(Client::GetWordPool({"en"}));
  EXPECT_FALSE(engine::storage::Exists(Client::CLIENT_INFO_FILE));
  EXPECT_TRUE(engine::storage::Exists(Server::SERVER_INFO_FILE));

  rig.Server().RevokeTokens(server::TokenKind::KitPlayer);
  rig.Await(Server::GetPlaidLink({}, {App(), rig.Noting("success")}, {App(), rig.Noting("failure")}));
  EXPECT_FALSE(engine::storage::Exists(Server::SERVER_INFO_FILE));
  // Index 0 is still the unconfirmed popup of the word pool, so the bank link's popup is the
  // second.
  rig.popups.at(1).onConfirmed();
  rig.Step(10);
  EXPECT_EQ(rig.TakeDiary(), "failure success");
  EXPECT_EQ(rig.LastRequest("payment/plaid/getLink").headers.at("authorization"),
            "Bearer " + Server::OAuthServerResponse()->AccessToken.toStdString());
}

TEST(Kit, DropsASessionWhoseTimesCannotBeRead) {
  ApiRig rig;
  rig.LogIn("guest");
  rig.Server().Force("tournament/activeAll", Fault::Answer(200, R"({"data": [
      {"id": 1, "start_time": "2026-01-01 00:00:00Z", "end_time": "soon"},
      {"id": 2, "start_time": "2026-01-01T03:00:00+03:00", "end_time": "2026-01-01 01:00:00", "reward_id": null}]})"));
  // Session 1 is dropped because "soon" is no time. Session 2 starts at 03:00 with an offset of
  // +03:00, which is 00:00 UTC, and its end without a zone is read as UTC, so it lasts 3600
  // seconds. A null reward does no harm.
  const auto sessions = rig.Await(Client::GetAllActiveSessions()).reply.value().Sessions.value();
  ASSERT_EQ(sessions.size(), 1);
  EXPECT_EQ(sessions[0].StartsAt().secsTo(sessions[0].EndsAt()), 3600);
}

TEST(Kit, ReportsAnErrorWithItsDetails) {
  CorvaneError error{
      .ApiEndpoint = "login", .HttpCode = 500, .HttpStatus = "Broken", .ErrorDetails = {{"id", {"a", "b"}}}};
  // Without a message the text is built from status and error code, and the code left unset prints
  // as Success. Once there is a message it replaces that whole block. A detail with several values
  // gets a line for each.
  EXPECT_EQ(error.ToString(), "login: Http Code: 500\nHttp Status: Broken\nError: Success\n\nid: a\nid: b");
  error.ErrorMessage = "No";
  EXPECT_EQ(error.ToString(), "login: No\nid: a\nid: b");
}

}  // namespace
}  // namespace backend
