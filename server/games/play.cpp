/*
 * Serves what a running game asks for: it charges for boosters, hands out the word list in the
 * request's language, and stores the event logs that games send in. Boosters and words come from
 * content shipped with the server, while the logs go into a table of their own.
 */
#include "server/games/play.h"

#include <sstream>

#include "server/accounts/players.h"
#include "server/games/language.h"
#include "server/wallet/wallet.h"

namespace server {
namespace {

constexpr char SCHEMA[] = R"(
  CREATE TABLE IF NOT EXISTS event_logs (
    id INTEGER PRIMARY KEY, player INTEGER NOT NULL, game_id INTEGER NOT NULL, score INTEGER NOT NULL,
    data TEXT NOT NULL, time INTEGER NOT NULL);
)";

Json UseBooster(Request& request) {
  // The request names only the tier; currency and fee are read from the seed entry, and an unknown
  // tier is refused before anything is debited.
  const Json* booster = FindBy(request.seeds["boosters"], "booster_type", request.Int("booster_tier"));
  Require(booster != nullptr, Error::NotForSale);
  Debit(request, request.player, booster->at("transaction_currency").get<Currency>(),
        booster->at("usage_fee").get<Decimal>(), TransactionType::Use);
  return WalletOf(request, request.player);
}

Json WordPool(Request& request) {
  request.RequireSignedFields({"language"});
  std::istringstream lines(ReadEmbedded("words/" + ContentLanguage(request) + ".txt").value());
  Json words = Json::array();
  // Each line becomes one word, without trimming; a newline at the very end adds no empty word.
  for (std::string word; std::getline(lines, word);) words.push_back(word);
  return {{"words", std::move(words)}};
}

// The data is kept unread: its times may be written with a decimal comma.
Json KeepEventLog(Request& request) {
  RequireOwnKitId(request);
  request.db.Run("INSERT INTO event_logs (player, game_id, score, data, time) VALUES (?, ?, ?, ?, ?)",
                 {request.player, request.Int("game_id"), request.Int("score"), request.Text("data"), request.now});
  return KitSuccess();
}

}  // namespace

void AddPlay(Router& router) {
  router.Schema(SCHEMA);
  router.Api("GET api/v1/booster/data", [](Request& request) { return request.seeds["boosters"]; });
  router.Api("POST api/v1/booster", UseBooster);
  router.Kit("POST api/v1/word/all", Bearer::Server, WordPool);
  router.Kit("POST api/v1/event/log", Bearer::Player, KeepEventLog);
}

}  // namespace server
