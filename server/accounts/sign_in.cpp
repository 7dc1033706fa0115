/*
 * Runs the game API's sign-in and keeps the session key that belongs to it. A sign-in finds the
 * player by kit id, makes the account on first sight, adds a `sign_ins` row and issues access and
 * refresh tokens that carry both the player and that row. The client then uploads an RSA-wrapped
 * AES key, which is stored on the row, and `DecryptField` unwraps it again for each encrypted
 * field. Since refreshed tokens point to the same row, the key outlives them.
 */
#include "server/accounts/sign_in.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "server/accounts/players.h"
#include "server/core/crypto.h"
#include "server/core/tokens.h"

namespace server {
namespace {

// A session key belongs to the sign-in, because tokens change without a new upload. It is kept as it came: wrapped.
constexpr char SCHEMA[] = R"(
  CREATE TABLE IF NOT EXISTS accounts (
    player INTEGER PRIMARY KEY, created INTEGER NOT NULL, google_linked INTEGER NOT NULL DEFAULT 0);
  CREATE TABLE IF NOT EXISTS sign_ins (id INTEGER PRIMARY KEY, player INTEGER NOT NULL, wrapped_key TEXT, iv TEXT);
)";

// AES-256 needs 32 key bytes, and here the 32 hexadecimal characters serve as those bytes.
constexpr std::size_t SESSION_KEY_LENGTH = 32;
constexpr std::size_t IV_LENGTH = 16;
constexpr std::size_t MAX_EMAIL_LENGTH = 254;

// The condition in the UPDATE makes the hook fire once: the first call changes one row, later ones
// change none. The `accounts` row must exist by then, or nothing changes and nothing is raised.
void AnnounceGoogleLink(Context& context, PlayerId player) {
  if (context.db.Run("UPDATE accounts SET google_linked = 1 WHERE player = ? AND NOT google_linked", {player}) > 0) {
    context.hooks.google_linked.Raise(context, player);
  }
}

// Also the sign-up: the client never repeats one that was lost, so either call makes the account.
Json SignIn(Request& request) {
  // The header carries the kit id in Base64. Text that cannot be decoded finds no player and ends
  // as NotFound, like an unknown id.
  const std::optional<PlayerId> known = FindPlayer(request, DecodeBase64(request.Header("user_id")).value_or(""));
  Require(known.has_value(), Error::NotFound);
  const PlayerId player = *known;
  // The insert doubles as the test for a first visit: it counts 1 for a new account and 0 when the
  // row is there. It must come before the Google link, which updates this row.
  if (request.db.Run("INSERT OR IGNORE INTO accounts (player, created) VALUES (?, ?)", {player, request.now}) > 0) {
    request.hooks.account_made.Raise(request, player);
  }
  const std::string email = request.db.Value("SELECT email FROM players WHERE id = ?", {player}).Text();
  if (!email.empty()) AnnounceGoogleLink(request, player);

  // Every sign-in gets its own row, with the key and IV still NULL until `SaveSessionKey` fills
  // them, so two devices of one player do not overwrite each other's key.
  const TokenHolder holder{player, request.db.Insert("INSERT INTO sign_ins (player) VALUES (?)", {player})};
  const IssuedToken access = IssueToken(request, TokenKind::Access, holder);
  Json answer = {{"email", email.empty() ? Json() : Json(email)},
                 {"binance_id", nullptr},
                 {"okx_id", nullptr},
                 {"country", request.seeds["accounts"].at("country")},
                 {"live_event_status", Json::array()},
                 {"access_token", access.text},
                 {"refresh_token", IssueToken(request, TokenKind::Refresh, holder).text},
                 {"public_rsa_key", request.rsa_key.PublicXml()},
                 {"token_expire_date", WireTime(access.expires)}};
  // Raised last, because the listeners receive the finished answer by reference and may add to it.
  request.hooks.signing_in.Raise(request, player, answer);
  return answer;
}

// The holder is carried over unchanged, so the new access token still leads to the same sign-in
// and its key. No new refresh token is issued.
Json RefreshAccessToken(Request& request) {
  const TokenHolder holder = RequireToken(request, TokenKind::Refresh, request.Text("token"));
  const IssuedToken access = IssueToken(request, TokenKind::Access, holder);
  return {{"access_token", access.text}, {"token_expire_date", WireTime(access.expires)}};
}

// The key is the hexadecimal text itself, not the bytes that it spells.
std::string UnwrapKey(const Context& context, const std::string& wrapped) {
  const std::string key = context.rsa_key.Decrypt(DecodeBase64(wrapped).value_or("")).value_or("");
  Require(key.size() == SESSION_KEY_LENGTH &&
              std::ranges::all_of(key, [](unsigned char digit) { return std::isxdigit(digit) != 0; }),
          Error::BadSessionKey);
  return key;
}

Json SaveSessionKey(Request& request) {
  const TokenHolder holder = RequireToken(request, TokenKind::Access, BearerToken(request));
  const std::string wrapped = request.Text("encryptedAesKey");
  const std::string iv = request.Text("iv");
  // Called only for its checks: a key that cannot be unwrapped is refused now, before it replaces
  // the stored one. What is saved is the wrapped text.
  UnwrapKey(request, wrapped);
  Require(iv.size() == IV_LENGTH, Error::BadSessionKey);
  request.db.Run("UPDATE sign_ins SET wrapped_key = ?, iv = ? WHERE id = ?", {wrapped, iv, holder.sign_in});
  return nullptr;
}

// The old tokens stay valid, since requests that carry them may be under way.
Json LinkGoogle(Request& request) {
  const std::string email = request.Text("email");
  Require(email.find('@') != std::string::npos && email.size() <= MAX_EMAIL_LENGTH, Error::BadRequest);
  request.db.Run("UPDATE players SET email = ? WHERE id = ?", {email, request.player});
  // The email is stored first, so that listeners who look it up find the new one. Linking again
  // changes the email but does not raise the hook a second time.
  AnnounceGoogleLink(request, request.player);
  const TokenHolder holder{request.player, request.sign_in};
  return {{"access_token", IssueToken(request, TokenKind::Access, holder).text},
          {"refresh_token", IssueToken(request, TokenKind::Refresh, holder).text}};
}

}  // namespace

// Before a key has been uploaded, the NULL key and IV read as empty texts and the call ends in
// BadSessionKey, the same refusal as for text that does not decrypt. `request.sign_in` must name
// an existing row, or `value()` throws.
std::string DecryptField(Request& request, std::string_view field) {
  const std::string cipher = DecodeBase64(request.Text(field)).value_or("");
  const Row session = request.db.FirstRow("SELECT * FROM sign_ins WHERE id = ?", {request.sign_in}).value();
  const auto plain = AesDecrypt(cipher, UnwrapKey(request, session["wrapped_key"].Text()), session["iv"].Text());
  Require(plain.has_value(), Error::BadSessionKey);
  return *plain;
}

PlayerId LatestPlayer(Context& context) {
  // Row ids grow with each insert, so the highest one marks the latest sign-in.
  const SqlValue player = context.db.Value("SELECT player FROM sign_ins ORDER BY id DESC LIMIT 1");
  if (player.IsNull()) throw std::logic_error("nobody has signed in yet");
  return player.Int();
}

void AddSignIn(Router& router) {
  router.Schema(SCHEMA);
  router.Authentication("POST api/v1/auth/signup/", SignIn);
  router.Authentication("POST api/v1/auth/signin/", SignIn);
  router.Authentication("POST api/v1/auth/token/", RefreshAccessToken);
  router.Authentication("POST api/v1/auth/aes_key/", SaveSessionKey);
  router.Api("PUT api/v1/player/link/google/", LinkGoogle);
}

}  // namespace server
