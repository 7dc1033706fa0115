/*
 * Issues, finds and revokes tokens. The text of a token leaves only in the result of IssueToken; a
 * lookup hashes the text it is given and searches for that digest. FindToken leaves a miss to its
 * caller, while RequireToken turns it into Unauthorized.
 */
#include "server/core/tokens.h"

#include <array>

#include "server/core/crypto.h"
#include "server/core/router.h"

namespace server {
namespace {

using namespace std::chrono_literals;

// Only digests are kept, so the file lets nobody sign in.
constexpr char SCHEMA[] = R"(
  CREATE TABLE IF NOT EXISTS tokens (
    digest TEXT PRIMARY KEY, kind INTEGER NOT NULL, player INTEGER NOT NULL, sign_in INTEGER NOT NULL,
    expires INTEGER NOT NULL) WITHOUT ROWID;
)";

// Indexed by TokenKind, so the order must match it: Access is 2 and finds "access".
constexpr std::array LIFETIME_KEYS = {"kit_server", "kit_player", "access", "refresh"};
constexpr std::size_t TOKEN_DIGITS = 48;

// The client refreshes by its own clock, which may be a little behind ours, so a token is honoured a little past its
// date.
constexpr auto GRACE = 5min;

}  // namespace

IssuedToken IssueToken(Context& context, TokenKind kind, TokenHolder holder) {
  const Json& lifetime =
      context.seeds["accounts"].at("token_seconds").at(LIFETIME_KEYS[static_cast<std::size_t>(kind)]);
  IssuedToken token{SecureHex(TOKEN_DIGITS), context.now + std::chrono::seconds(lifetime.get<std::int64_t>())};
  // Deletes just what FindToken no longer accepts: a token that expires at 12:00 is honoured up to
  // 12:05 and may go after that.
  context.db.Run("DELETE FROM tokens WHERE expires < ?", {context.now - GRACE});
  context.db.Run("INSERT INTO tokens VALUES (?, ?, ?, ?, ?)",
                 {Sha256Hex(token.text), kind, holder.player, holder.sign_in, token.expires});
  return token;
}

std::optional<TokenHolder> FindToken(Context& context, TokenKind kind, std::string_view text) {
  // The kind is part of the search, so a refresh token does not pass as an access token.
  const auto row = context.db.FirstRow("SELECT * FROM tokens WHERE digest = ? AND kind = ? AND expires >= ?",
                                       {Sha256Hex(text), kind, context.now - GRACE});
  if (!row) return std::nullopt;
  return TokenHolder{(*row)["player"].Int(), (*row)["sign_in"].Int()};
}

TokenHolder RequireToken(Context& context, TokenKind kind, std::string_view text) {
  const std::optional<TokenHolder> holder = FindToken(context, kind, text);
  Require(holder.has_value(), Error::Unauthorized);
  return *holder;
}

// Ends the tokens of this kind for all players, not for one.
void RevokeTokens(Context& context, TokenKind kind) { context.db.Run("DELETE FROM tokens WHERE kind = ?", {kind}); }

void AddTokens(Router& router) { router.Schema(SCHEMA); }

}  // namespace server
