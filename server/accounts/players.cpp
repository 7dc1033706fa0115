/*
 * Serves the kit side of accounts: it hands out the server token, answers the version check, logs
 * players in and edits their name and avatar. A client first trades its client secrets for a
 * server token, then logs in as a guest, with Google, or with both to link them, and gets a player
 * token for later profile calls. The login forms meet in one small result, from which a single
 * answer is built. State lives in the `players` table, where a row is found by the digest of its
 * custom id, by its Google id or by its kit id.
 */
#include "server/accounts/players.h"

#include <fmt/format.h>

#include <QString>
#include <algorithm>

#include "server/core/crypto.h"
#include "server/core/tokens.h"
#include "server/options.h"

namespace server {
namespace {

// A custom id opens its account, so only its digest is kept.
constexpr char SCHEMA[] = R"(
  CREATE TABLE IF NOT EXISTS players (
    id INTEGER PRIMARY KEY, kit_id TEXT NOT NULL UNIQUE, custom_id_digest TEXT UNIQUE, google_id TEXT UNIQUE,
    email TEXT NOT NULL DEFAULT '', display_name TEXT NOT NULL, avatar_id INTEGER NOT NULL DEFAULT 1,
    is_verified INTEGER NOT NULL DEFAULT 0);
)";

constexpr std::string_view GOOGLE_TOKEN_PREFIX = "local-google.";
// Counted in UTF-16 units, as `QString::size` does, so an emoji outside the basic plane takes two
// of the 64.
constexpr int MAX_NAME_LENGTH = 64;

struct GoogleIdentity {
  std::string id;
  std::string email;
  std::string name;
};

// What the login paths hand to `LogIn`. `is_new` is set where a row was created, while
// `already_linked` means that a link was asked for but the Google identity had an account already.
struct Login {
  PlayerId player = 0;
  bool is_new = false;
  bool already_linked = false;
};

// All six fields must match. One refusal covers them, so the answer does not tell which field was
// wrong. `expires_in` is the time left, not a moment, and the refresh token is sent empty because
// none is issued here.
Json IssueServerToken(Request& request) {
  const Secrets& secrets = request.secrets;
  const auto matches = [&](const char* field, const std::string& secret) {
    return SameSecret(request.Text(field), secret);
  };
  Require(matches("client_id", secrets.kit_client_id) && matches("client_secret", secrets.kit_client_secret) &&
              matches("grant_type", secrets.kit_grant_type) && matches("username", secrets.kit_user_name) &&
              matches("password", secrets.kit_password) && matches("scope", secrets.kit_scope),
          Error::BadRequest);
  const IssuedToken token = IssueToken(request, TokenKind::KitServer);
  return {{"token_type", "Bearer"},
          {"expires_in", (token.expires - request.now).count()},
          {"access_token", token.text},
          {"refresh_token", ""}};
}

Json CheckVersion(Request& request) {
  request.RequireSignedFields({"client-version"});
  const Json& version = request.seeds["version"];
  // The seed's `verdict` is a key into its `answers`, so changing that one word switches the reply
  // for both platforms. A verdict without an entry there makes `at` throw.
  const Json& verdict = version.at("answers").at(version.at("verdict").get<std::string>());
  return {{"android", verdict}, {"ios", verdict}};
}

// The sign-in stand-in's id token: the prefix, then JSON in Base64url.
GoogleIdentity ReadGoogleToken(const std::string& token) {
  Require(token.starts_with(GOOGLE_TOKEN_PREFIX), Error::BadRequest);
  // Exceptions are off, so bad Base64 or bad JSON ends as a discarded value that contains no
  // claims. Missing claims and claims that are no strings read as empty too, and the one check
  // below refuses them all.
  const Json claims =
      Json::parse(DecodeBase64Url(token.substr(GOOGLE_TOKEN_PREFIX.size())).value_or(""), nullptr, false);
  const auto claim = [&](const char* name) {
    return claims.contains(name) && claims.at(name).is_string() ? claims.at(name).get<std::string>() : std::string();
  };
  GoogleIdentity identity{claim("sub"), claim("email"), claim("name")};
  Require(!identity.id.empty() && !identity.email.empty(), Error::BadRequest);
  return identity;
}

// Draws 48 random bits and writes them as 12 uppercase hexadecimal digits, zero-padded: 255
// becomes 0000000000FF. It draws again while the id is taken, as `kit_id` is UNIQUE. The new row
// has neither a custom id nor a Google id; the caller attaches one.
PlayerId CreatePlayer(Context& context, std::string name) {
  std::string kit_id;
  do {
    kit_id = fmt::format("{:012X}", context.random.Between(0, 0xFFFF'FFFF'FFFF));
  } while (FindPlayer(context, kit_id));
  if (name.empty()) name = fmt::format("Player{}", context.random.Between(1000, 9999));
  return context.db.Insert("INSERT INTO players (kit_id, display_name) VALUES (?, ?)", {kit_id, name});
}

// The same custom id gives the same digest and so finds the same row again. Only the first login
// with it creates a player and reports `is_new`.
Login LogInAsGuest(Context& context, const std::string& custom_id) {
  Require(!custom_id.empty(), Error::BadRequest);
  const std::string digest = Sha256Hex(custom_id);
  const SqlValue known = context.db.Value("SELECT id FROM players WHERE custom_id_digest = ?", {digest});
  if (!known.IsNull()) return {.player = known.Int()};
  const PlayerId player = CreatePlayer(context, "");
  context.db.Run("UPDATE players SET custom_id_digest = ? WHERE id = ?", {digest, player});
  return {.player = player, .is_new = true};
}

// With a custom id it is a link: an identity that has no account yet is attached to that guest's.
Login LogInWithGoogle(Context& context, const GoogleIdentity& identity, const std::optional<std::string>& custom_id) {
  // An identity that has an account wins over the custom id: the login goes to the Google account,
  // the guest's row is neither read nor changed, and `already_linked` tells the client so.
  const SqlValue owner = context.db.Value("SELECT id FROM players WHERE google_id = ?", {identity.id});
  if (!owner.IsNull()) return {.player = owner.Int(), .already_linked = custom_id.has_value()};
  const Login login = custom_id ? LogInAsGuest(context, *custom_id)
                                : Login{.player = CreatePlayer(context, identity.name), .is_new = true};
  // The `google_id IS NULL` condition keeps a guest who is linked to one Google identity from
  // being moved to another. In that case no row changes, the count is 0 and the login is refused.
  // A row that was just created always passes.
  if (context.db.Run("UPDATE players SET google_id = ?, email = ? WHERE id = ? AND google_id IS NULL",
                     {identity.id, identity.email, login.player}) == 0) {
    throw Refusal(Error::BadRequest, "This account is linked to another Google account.");
  }
  return login;
}

// The three forms of the login share a path and differ in their fields.
Login LogInByForm(Request& request) {
  // The fields present choose the form: no server token means a guest, a token with a custom id
  // means a link, and a token alone means a plain Google login. Each branch checks its signature
  // before it touches the database. The guest's signature covers the client secret and the custom
  // id, those of the others cover the fields named.
  if (!request.Has("server_auth_token")) {
    request.RequireSignature({request.secrets.kit_client_secret, request.Text("custom_id")});
    Require(SameSecret(request.Text("client_id"), request.secrets.kit_client_id), Error::BadRequest);
    return LogInAsGuest(request, request.Text("custom_id"));
  }
  if (request.Has("custom_id")) {
    request.RequireSignedFields({"server_auth_token", "custom_id"});
    return LogInWithGoogle(request, ReadGoogleToken(request.Text("server_auth_token")), request.Text("custom_id"));
  }
  request.RequireSignedFields({"server_auth_token"});
  return LogInWithGoogle(request, ReadGoogleToken(request.Text("server_auth_token")), std::nullopt);
}

Json LogIn(Request& request) {
  const Login login = LogInByForm(request);
  // The row is read after the login, so a link made a moment ago already shows in `email` and
  // `is_guest`. It must exist, since the login has just found or created it; hence the bare
  // `value()`.
  const Row player = request.db.FirstRow("SELECT * FROM players WHERE id = ?", {login.player}).value();
  return {{"email", player["email"].Text()},
          {"qel_id", player["kit_id"].Text()},
          {"display_name", player["display_name"].Text()},
          {"is_guest", player["google_id"].IsNull()},
          {"is_newly_created", login.is_new},
          {"token", IssueToken(request, TokenKind::KitPlayer, {.player = login.player}).text},
          {"already_linked", login.already_linked},
          {"is_verified", player["is_verified"].Bool()}};
}

// Trimming serves only the test for a blank name; spaces around a name count towards its length
// and are stored. Control characters such as line breaks and tabs are refused.
bool IsFitName(const QString& name) {
  return !name.trimmed().isEmpty() && name.size() <= MAX_NAME_LENGTH &&
         std::ranges::none_of(name, [](QChar letter) { return letter.category() == QChar::Other_Control; });
}

// One call changes one thing: when `display_name` is present, an `avatar_id` sent along is
// ignored. `is_onboarded` takes part in the signature but is not stored. An avatar must be listed
// in the seeds.
Json UpdateProfile(Request& request) {
  if (request.Has("display_name")) {
    request.RequireSignedFields({"display_name", "is_onboarded"});
    const std::string name = request.Text("display_name");
    Require(IsFitName(QString::fromStdString(name)), Error::BadRequest);
    request.db.Run("UPDATE players SET display_name = ? WHERE id = ?", {name, request.player});
  } else {
    request.RequireSignedFields({"avatar_id"});
    const std::int64_t avatar = request.Int("avatar_id");
    Require(FindBy(request.seeds["avatars"], "avatar_id", avatar) != nullptr, Error::BadRequest);
    request.db.Run("UPDATE players SET avatar_id = ? WHERE id = ?", {avatar, request.player});
  }
  return KitSuccess();
}

}  // namespace

// An unknown player gives the empty text, because a missing row reads as NULL.
std::string KitIdOf(Context& context, PlayerId player) {
  return context.db.Value("SELECT kit_id FROM players WHERE id = ?", {player}).Text();
}

std::optional<PlayerId> FindPlayer(Context& context, const std::string& kit_id) {
  const SqlValue id = context.db.Value("SELECT id FROM players WHERE kit_id = ?", {kit_id});
  return id.IsNull() ? std::nullopt : std::optional(id.Int());
}

void RequireOwnKitId(Request& request) {
  // An unknown kit id yields an empty optional, which equals no player, so it is refused like the
  // id of somebody else.
  Require(FindPlayer(request, request.Text("qel_id")) == request.player, Error::BadRequest);
}

// The bearer argument follows the client's path: nothing for the first token, the server token for
// version check and login, the player token for profile changes.
void AddPlayers(Router& router) {
  router.Schema(SCHEMA);
  router.Kit("POST oauth/token", Bearer::None, IssueServerToken);
  router.Kit("POST api/v1/version/check", Bearer::Server, CheckVersion);
  router.Kit("POST api/v1/login", Bearer::Server, LogIn);
  router.Kit("POST api/v1/user/update", Bearer::Player, UpdateProfile);
}

}  // namespace server
