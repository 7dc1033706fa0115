#include "server/payments/bank_link.h"

#include <fmt/format.h>

#include "server/accounts/players.h"
#include "server/core/crypto.h"
#include "server/payments/methods.h"
#include "server/web/page.h"

namespace server {
namespace {

constexpr char SCHEMA[] = R"(
  CREATE TABLE IF NOT EXISTS bank_link_sessions (
    player INTEGER PRIMARY KEY, digest TEXT NOT NULL UNIQUE, expires INTEGER NOT NULL);
)";

constexpr std::size_t SESSION_DIGITS = 32;
constexpr std::chrono::minutes SESSION_LENGTH{30};

std::string SessionUrl(const Context& context, const std::string& session) {
  return fmt::format("{}bank-link?session={}", context.base_url, session);
}

// After a 401 the client sends it again with the server token, which names no player.
Json OpenSession(Request& request) {
  request.RequireSignedFields({"qel_id"});
  if (request.player != 0) RequireOwnKitId(request);
  const std::optional<PlayerId> player = FindPlayer(request, request.Text("qel_id"));
  Require(player.has_value(), Error::NotFound);
  const std::string session = SecureHex(SESSION_DIGITS);
  request.db.Run("REPLACE INTO bank_link_sessions VALUES (?, ?, ?)",
                 {*player, Sha256Hex(session), request.now + SESSION_LENGTH});
  return {{"link", SessionUrl(request, session)}, {"message", "success"}};
}

Json Banks(Context& context) {
  Json banks = Json::array();
  for (const Json& method : context.seeds["payment_methods"]) {
    if (method.contains("institution_id")) banks.push_back(method);
  }
  return banks;
}

Reply ChooseBank(Request& request) {
  Page page(request, "bank_link");
  const std::string finish = SessionUrl(request, request.Text("session")) + "&action=finish&bank=";
  for (const Json& bank : Banks(request)) {
    page.AddLink(bank.at("payment_name").get<std::string>(), finish + bank.at("institution_id").get<std::string>());
  }
  page.AddLink(page.Term("cancel"), "zinto://bank-link?status=cancelled");
  return page.Render();
}

Reply Finish(Request& request, PlayerId player) {
  const std::string bank =
      request.Has("bank") ? request.Text("bank") : Banks(request).at(0).at("institution_id").get<std::string>();
  LinkInstitution(request, player, bank, fmt::format("****{}", request.random.Between(1000, 9999)));
  request.db.Run("DELETE FROM bank_link_sessions WHERE player = ?", {player});
  Page page(request, "bank_linked");
  page.GoOnTo("zinto://bank-link?status=linked");
  return page.Render();
}

Reply ShowSession(Request& request) {
  const SqlValue player = request.db.Value("SELECT player FROM bank_link_sessions WHERE digest = ? AND expires > ?",
                                           {Sha256Hex(request.Text("session")), request.now});
  Require(!player.IsNull(), Error::NotFound);
  return request.Has("action") && request.Text("action") == "finish" ? Finish(request, player.Int())
                                                                     : ChooseBank(request);
}

Json AcceptAccount(Request& request) {
  request.RequireSignedFields({"qel_id", "account_id", "account_mask", "account_name", "account_subtype",
                               "account_type", "institution_id", "institution_name", "link_session_id", "accounts",
                               "public_token"});
  RequireOwnKitId(request);
  return KitSuccess();
}

}  // namespace

void AddBankLink(Router& router) {
  router.Schema(SCHEMA);
  router.Kit("POST api/v1/payment/plaid/getLink", Bearer::PlayerOrServer, OpenSession);
  router.Kit("POST api/v1/payment/plaid/createPlaidAccount", Bearer::Player, AcceptAccount);
  router.Page("GET bank-link", ShowSession);
}

}  // namespace server
