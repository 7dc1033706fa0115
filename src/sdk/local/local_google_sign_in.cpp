/*
 * Simulates Google sign-in with accounts offered through a prompt. An interactive sign-in stores
 * the chosen account in a file, a silent one reads it back, and signing out deletes it. Both build
 * their user in UserOf, which fills in the id and whatever else the configuration requests.
 */
#include "sdk/local/local_google_sign_in.h"

#include "engine/core/random.h"
#include "engine/io/storage.h"

namespace sdk::local {
namespace {

constexpr char ACCOUNT_FILE[] = "services/google_account.json";

GoogleSignInResult Refusal(QString error) { return {std::nullopt, std::move(error)}; }

}  // namespace

// Nothing random or timed goes into the token, so the same account gives the same one each time.
QString IdTokenOf(const GoogleAccount& account) {
  const QByteArray claims = engine::JsonText(engine::ToJson(account));
  return "local-google." + claims.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

engine::Task<GoogleSignInResult> LocalGoogleSignIn::SignIn() {
  if (failures.Strikes()) {
    co_await engine::NextFrame();
    co_return Refusal(SIMULATED_FAILURE);
  }
  const AccountChoice choice = co_await prompt.Ask(accounts);
  // Backing out leaves the account stored by an earlier sign-in in place, so a silent sign-in can
  // still find it.
  if (!choice.account) co_return {};
  engine::storage::WriteRecord(ACCOUNT_FILE, *choice.account);
  co_return {UserOf(*choice.account), {}};
}

engine::Task<GoogleSignInResult> LocalGoogleSignIn::SignInSilently() {
  co_await engine::NextFrame();
  if (failures.Strikes()) co_return Refusal(SIMULATED_FAILURE);
  const auto account = engine::storage::ReadRecord<GoogleAccount>(ACCOUNT_FILE);
  if (!account) co_return Refusal("No account has signed in on this device");
  co_return {UserOf(*account), {}};
}

void LocalGoogleSignIn::SignOut() { engine::storage::Delete(ACCOUNT_FILE); }

GoogleUser LocalGoogleSignIn::UserOf(const GoogleAccount& account) const {
  GoogleUser user;
  user.userId = account.id;
  if (configuration.requestIdToken) user.idToken = IdTokenOf(account);
  // New for each sign-in, unlike the id token.
  if (configuration.requestAuthCode) user.authCode = engine::NewGuid();
  if (configuration.requestEmail) user.email = account.email;
  if (configuration.requestProfile) {
    user.displayName = account.name;
    // Split at the first space: "One Two Three" gives "One" and "Two Three", and a single word
    // leaves the family name empty.
    user.givenName = account.name.section(' ', 0, 0);
    user.familyName = account.name.section(' ', 1);
  }
  return user;
}

}  // namespace sdk::local
