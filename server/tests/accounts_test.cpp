/*
 * Puts a live server through its rules for signatures, tokens, restarts and linked identities,
 * using the request helpers of Served. Logging in fills the fixture's tokens and kit_id, which
 * later requests send along, so a test logs in before it asks for anything guarded. The clock is
 * the fixture's now: it starts at 2024-05-01 12:00 and moves when a test moves it.
 */
#include <QFile>

#include "server/core/crypto.h"
#include "server/tests/served.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Accounts = Served;

// The digests in this file come from the command "openssl dgst -sha256".
TEST_F(Accounts, KitSignaturesAreCheckedAgainstFixedValues) {
  // Fills kit_token and server_token, which the signed requests below carry.
  LogInAsGuest("guest");
  const auto post = [&](const std::string& path, const std::string& bearer, const Fields& form) {
    return Send("POST api/v1/" + path, {{"Authorization", "Bearer " + bearer}}, form).status;
  };
  // A hash is 64 hex digits of digest with ten more characters behind them, here 0123456789. The
  // digest covers the version, so the value that passes with abc has to fail with abd.
  const std::string abc = "511051e99e77558e9a1101cca0cb8b7f46d576e47079765a3a44712f2fc16b2f0123456789";
  EXPECT_EQ(post("version/check", server_token, {{"client-version", "abc"}, {"hash", abc}}), 200);
  EXPECT_EQ(post("version/check", server_token, {{"client-version", "abd"}, {"hash", abc}}), 400);
  EXPECT_EQ(post("version/check", server_token, {{"client-version", "abc"}, {"hash", "short"}}), 400);
  // The signature is right here, so the 401 is due to the token: a kit_token does not stand in for
  // a server_token.
  EXPECT_EQ(post("version/check", kit_token, {{"client-version", "abc"}, {"hash", abc}}), 401);

  // The guest login signs the client secret, which it does not send.
  const std::string login = "baa17ee7d56ce28560b4e25fb7e6f33fafee931bb4ae81986efb7edb0da0abf4AbCdE12345";
  EXPECT_EQ(post("login", server_token, {{"client_id", "7"}, {"custom_id", "Testing_12345"}, {"hash", login}}), 200);

  // A prefix is ten characters, not ten bytes.
  const std::string name = "9086e3e403018fd8efe95bfd31bdc6af5d24582415e5bd9db319f7bd8039f389AbCdE12345";
  // The first ten characters, "Çağla Şükr", take 14 bytes in UTF-8. A cut at ten bytes would end
  // after the Ş, lead to another digest and get this request refused.
  EXPECT_EQ(
      post("user/update", kit_token, {{"display_name", "Çağla Şükrüoğlu"}, {"is_onboarded", "0"}, {"hash", name}}),
      200);
  // A second login reads the name back, so its letters have to survive storage as well as the
  // signature check.
  EXPECT_EQ(LogInAsGuest("guest").json["display_name"], "Çağla Şükrüoğlu");
}

TEST_F(Accounts, NonceAndSecretsAreChecked) {
  SignIn();
  Fields headers = {{"request_id", "123e4567-e89b-12d3-a456-426614174000"},
                    {"time_stamp", "2024-05-01 12:00:00Z"},
                    {"nonce", "ccdaef7ea14624abb3c75891942634d5169d61a5e0595687a3895f0bc511115c"}};
  EXPECT_EQ(Api("GET wallet/", {}, headers).status, 200);
  // One second more under the old nonce has to fail, which shows that the nonce covers the time.
  // The index relies on time_stamp being the second entry of headers.
  headers[1].second = "2024-05-01 12:00:01Z";
  EXPECT_EQ(Api("GET wallet/", {}, headers).status, 400);

  // The refresh token is the one just issued, so the refusal comes from the secret key alone.
  EXPECT_EQ(Api("POST auth/token/", {{"token", refresh_token}}, {{"x_secret_key", "guess"}}).status, 400);
  EXPECT_TRUE(Api("POST auth/signin/", {}, {{"user_id", "YWJj"}}).Is(Error::NotFound));
  // Token kinds are not interchangeable: the refresh token is refused as a bearer. In the next
  // line the missing slash at the end is enough to make the route unknown.
  EXPECT_TRUE(Api("GET wallet/", {}, {{"Authorization", "Bearer " + refresh_token}}).Is(Error::Unauthorized));
  EXPECT_TRUE(Api("GET wallet").Is(Error::NotFound));

  // The form that SignIn sent is copied, because the loop below adds requests of its own to the
  // log. Without the SignIn above, front() would have no request to return.
  const TextMap sent = server->Requests("oauth/token").front().fields;
  for (std::size_t wrong = 0; wrong < sent.size(); ++wrong) {
    // A new copy in each round leaves exactly one field wrong, so a field that the server did not
    // compare would be named in the failure.
    Fields credentials(sent.begin(), sent.end());
    credentials[wrong].second += 'x';
    EXPECT_EQ(Send("POST oauth/token", {}, credentials).status, 400) << credentials[wrong].first;
  }
}

TEST_F(Accounts, VersionVerdictsCanBeSwitched) {
  FetchServerToken();
  // Asks the server afresh at each call, so a switched verdict has to show in the very next
  // answer.
  const auto verdict = [&] {
    return Kit("POST version/check", server_token, {{"client-version", "1.0.0"}}).json["android"];
  };
  EXPECT_EQ(verdict()["success"], true);
  EXPECT_FALSE(verdict().contains("offer"));
  server->SetVersionVerdict(VersionVerdict::Offered);
  EXPECT_TRUE(verdict().contains("offer"));
  server->SetVersionVerdict(VersionVerdict::Forced);
  EXPECT_EQ(verdict()["success"], false);
}

TEST_F(Accounts, AccountAndTokensSurviveARestartWithoutLyingInTheFile) {
  const Json first = SignIn("a-custom-id");
  EXPECT_EQ(first["token_expire_date"], "2024-05-01 13:00:00Z");
  EXPECT_TRUE(first["live_event_status"].is_array());
  // A new account starts with 500 zinto, so this makes the 525 that have to be there after the
  // restart.
  server->Credit(Currency::Zinto, 25);
  // Copied because the second SignIn writes kit_id again.
  const std::string first_id = kit_id;

  Restart();
  // Sent with the access token from before the restart, so the server has to know its old tokens
  // again before any new sign-in.
  EXPECT_EQ(Api("GET wallet/").Data()["zinto"], 525);
  const Json second = SignIn("a-custom-id");
  // The request log starts anew with the server, so the sign-in from before the restart is not
  // counted.
  EXPECT_EQ(server->Requests("auth/signin/").size(), 1U);
  EXPECT_EQ(kit_id, first_id);
  EXPECT_EQ(second["game_wallet"]["zinto"], 525);
  EXPECT_EQ(second["public_rsa_key"], first["public_rsa_key"]);

  QFile file(folder.filePath("server.db"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_FALSE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther));
  const QByteArray bytes = file.readAll();
  // Searches the raw bytes for each value as it is sent. The tokens still have to work after a
  // restart, so the server must recognise them by something other than their plain text.
  for (const std::string& secret :
       {access_token, refresh_token, kit_token, server_token, {SESSION_KEY}, {"a-custom-id"}}) {
    EXPECT_FALSE(bytes.contains(secret)) << secret;
  }
}

TEST_F(Accounts, AccessTokenOutlivesItsDateALittleAndCanBeRefreshed) {
  SignIn();
  // The token is dated 13:00 and it is now 13:01, which is still accepted. At 23 hours it is
  // refused, so the allowance ends somewhere between the two.
  now = START + 61min;
  EXPECT_EQ(Api("GET wallet/").status, 200);
  now = START + 23h;
  EXPECT_TRUE(Api("GET wallet/").Is(Error::Unauthorized));
  // The old token has just been refused, so the 200 below depends on Wait leaving a valid one in
  // access_token. The second round shows that this works more than once.
  for (int round = 0; round < 2; ++round) Wait(2h);
  EXPECT_EQ(Api("GET wallet/").status, 200);

  EXPECT_EQ(Kit("GET tournament/activeAll", server_token).status, 200);
  // Revoking takes effect at once: the token that passed in the line above is refused in the line
  // below.
  server->RevokeTokens(TokenKind::KitServer);
  EXPECT_EQ(Kit("GET tournament/activeAll", server_token).status, 401);
}

TEST_F(Accounts, GoogleIdentityIsAttachedOnceAndThenLeadsToItsAccount) {
  const std::string ada = GoogleToken("1", "ada@example.com", "Ada");
  // Sends a Google token together with a guest's id, which asks the server to tie the two.
  const auto link = [&](const std::string& token, const std::string& guest) {
    return Kit("POST login", server_token, {{"server_auth_token", token}, {"custom_id", guest}});
  };
  SignIn("first");
  const std::string owner = kit_id;
  Json linked = link(ada, "first").json;
  // The first link turns the guest into a full account under the same id; nothing is created and
  // nobody is switched.
  EXPECT_EQ(linked["qel_id"], owner);
  EXPECT_EQ(linked["is_guest"], false);
  EXPECT_EQ(linked["already_linked"], false);
  EXPECT_EQ(linked["is_newly_created"], false);
  // The link answers with a new access token, which has to replace the fixture's own for the
  // requests that follow.
  access_token = Api("PUT player/link/google/", {{"email", "ada@example.com"}}).Data()["access_token"];
  EXPECT_EQ(Api("GET wallet/").status, 200);
  EXPECT_EQ(SignIn("first")["email"], "ada@example.com");

  SignIn("second");
  Json switched = link(ada, "second").json;
  // Ada's identity already belongs to the first account, so the answer leads there. The second
  // guest is neither merged nor changed, as its next login shows.
  EXPECT_EQ(switched["qel_id"], owner);
  EXPECT_EQ(switched["already_linked"], true);
  EXPECT_EQ(LogInAsGuest("second").json["is_guest"], true);

  const std::string bo = GoogleToken("2", "bo@example.com", "Bo");
  // The first account already has an identity and takes no second one. The refusal must leave bo
  // free, since the login without a guest below creates bo's own account.
  EXPECT_EQ(link(bo, "first").status, 400);
  EXPECT_EQ(link("local-google.e30", "second").status, 400);
  Json fresh = Kit("POST login", server_token, {{"server_auth_token", bo}}).json;
  EXPECT_EQ(fresh["is_newly_created"], true);
  EXPECT_EQ(fresh["display_name"], "Bo");
  // The sign-up may have been lost.
  EXPECT_EQ(Api("POST auth/signin/", {}, {{"user_id", EncodeBase64(fresh["qel_id"].get<std::string>())}}).status, 200);
}

}  // namespace
}  // namespace server
