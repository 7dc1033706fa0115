/*
 * Sells the seeded products and lists what a player has bought. Purchase finds the product, hands
 * its items to Grant one by one and then records the sale. Grant credits currencies to the wallet
 * and turns other items into subscription time, with scratch cards on top for a multiplier. The
 * purchase route answers with the wallet as it stands after the grants.
 */
#include "server/store/purchases.h"

#include <map>

#include "server/accounts/players.h"
#include "server/store/scratch_cards.h"
#include "server/store/subscriptions.h"
#include "server/wallet/wallet.h"

namespace server {
namespace {

constexpr char SCHEMA[] = R"(
  CREATE TABLE IF NOT EXISTS purchases (
    id INTEGER PRIMARY KEY, player INTEGER NOT NULL, product TEXT NOT NULL, time INTEGER NOT NULL);
)";

void Grant(Context& context, PlayerId player, const Json& item) {
  static const std::map<std::string, Currency> CURRENCIES = {
      {"zinto", Currency::Zinto}, {"skip_ads", Currency::SkipAds}, {"jackpot_ticket", Currency::JackpotDraw}};
  const auto name = item.at("item_name").get<std::string>();
  const auto quantity = item.at("item_quantity").get<Decimal>();
  if (const auto currency = CURRENCIES.find(name); currency != CURRENCIES.end()) {
    Credit(context, player, currency->second, quantity, TransactionType::Iap);
    return;
  }
  // An item that is not in the currency table is taken as a subscription, and as NoAds unless it
  // is named "multiplier".
  const Subscription subscription = name == "multiplier" ? Subscription::Multiplier : Subscription::NoAds;
  // Must come before Subscribe. If an ended multiplier left 3 cards and the new one brings 10, the
  // player gets 10; the other way round the old one would look as if it still ran, and the player
  // would get 13.
  if (subscription == Subscription::Multiplier) GrantScratchCards(context, player, quantity.WholePart());
  const Json& hours = item.at("duration_hours");
  Subscribe(context, player, subscription, item.at("product_id").get<std::string>(),
            hours.is_null() ? std::nullopt : std::optional(std::chrono::hours(hours.get<int>())));
}

Json History(Request& request) {
  Json purchases = Json::array();
  for (const Row& row :
       request.db.Rows("SELECT * FROM purchases WHERE player = ? ORDER BY id DESC", {request.player})) {
    purchases.push_back({{"purchase_id", row["id"].Int()},
                         {"product_id", row["product"].Text()},
                         {"user_id", KitIdOf(request, request.player)},
                         {"purchase_date", WireTime(row["time"].Moment())}});
  }
  return purchases;
}

}  // namespace

void Purchase(Context& context, PlayerId player, const std::string& product) {
  const Json& items = context.seeds["products"];
  // Without this check an unknown product would grant nothing and still enter the history.
  Require(FindBy(items, "product_id", product) != nullptr, Error::NotForSale);
  // The seed has a row for each item, so a bundle is several rows with the same product_id.
  for (const Json& item : items) {
    if (item.at("product_id") == product) Grant(context, player, item);
  }
  context.db.Run("INSERT INTO purchases (player, product, time) VALUES (?, ?, ?)", {player, product, context.now});
}

void AddPurchases(Router& router) {
  router.Schema(SCHEMA);
  router.Api("GET api/v1/iap/products", [](Request& request) { return request.seeds["products"]; });
  router.Api("GET api/v1/iap/history", History);
  router.Api("POST api/v1/iap/purchase", [](Request& request) -> Json {
    Purchase(request, request.player, request.Text("product_id"));
    return WalletOf(request, request.player);
  });
}

}  // namespace server
