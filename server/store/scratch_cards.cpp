/*
 * Keeps the scratch cards that belong to a running multiplier subscription, and the value
 * scratched last. GrantScratchCards adds cards, Scratch turns one into a stored multiplier, and
 * TakeMultiplier hands that out once and clears it. CardsOf counts cards as 0 once the
 * subscription has ended, whatever the row still holds.
 */
#include "server/store/scratch_cards.h"

#include "server/store/subscriptions.h"

namespace server {
namespace {

constexpr char SCHEMA[] = R"(
  CREATE TABLE IF NOT EXISTS scratch_cards (player INTEGER PRIMARY KEY, cards INTEGER NOT NULL, multiplier INTEGER);
)";

// How often a card may show more than its product's threshold.
constexpr double LUCKY_SHARE = 0.2;

std::int64_t CardsOf(Context& context, PlayerId player) {
  if (!RunningProduct(context, player, Subscription::Multiplier)) return 0;
  return context.db.Value("SELECT cards FROM scratch_cards WHERE player = ?", {player}).Int();
}

Json Scratch(Request& request) {
  const std::optional<std::string> product = RunningProduct(request, request.player, Subscription::Multiplier);
  Require(product.has_value(), Error::NoMultiplier);
  const std::int64_t cards = CardsOf(request, request.player);
  Require(cards > 0, Error::NoScratchCard);
  const Json* limit = FindBy(request.seeds["scratch_limits"], "product_id", *product);
  Require(limit != nullptr, Error::NotFound);

  // With a minimum of 2, a threshold of 5 and a maximum of 10, about four cards in five draw
  // between 2 and 5, the rest between 2 and 10. A lucky card may thus still show a low value.
  const char* ceiling = request.random.Fraction() < LUCKY_SHARE ? "max_amount" : "threshold_amount";
  const std::int64_t value = request.random.Between(limit->at("min_amount").get<int>(), limit->at(ceiling).get<int>());
  // Replaces a value that has not been taken yet; the two do not add up.
  request.db.Run("UPDATE scratch_cards SET cards = cards - 1, multiplier = ? WHERE player = ?",
                 {value, request.player});
  // The count was read before the update, so 1 means that this was the last card. The value just
  // stored outlives the subscription, as TakeMultiplier does not ask for one.
  if (cards == 1) EndSubscription(request, request.player, Subscription::Multiplier);
  return {{"amount", value}};
}

}  // namespace

void GrantScratchCards(Context& context, PlayerId player, std::int64_t cards) {
  // Cards of a running multiplier are carried over, so 3 left and 10 new make 13. A conflict
  // changes the count alone and keeps a pending multiplier.
  context.db.Run(
      "INSERT INTO scratch_cards (player, cards) VALUES (?, ?) ON CONFLICT DO UPDATE SET cards = excluded.cards",
      {player, CardsOf(context, player) + cards});
}

std::int64_t TakeMultiplier(Context& context, PlayerId player) {
  const SqlValue pending = context.db.Value("SELECT multiplier FROM scratch_cards WHERE player = ?", {player});
  context.db.Run("UPDATE scratch_cards SET multiplier = NULL WHERE player = ?", {player});
  return pending.IsNull() ? 1 : pending.Int();
}

void AddScratchCards(Router& router) {
  router.Schema(SCHEMA);
  router.Api("GET api/v1/scratch_card", [](Request& request) {
    return Json{{"scratch_card_amount", CardsOf(request, request.player)}};
  });
  router.Api("GET api/v1/scratch_card/limits", [](Request& request) { return request.seeds["scratch_limits"]; });
  router.Api("PUT api/v1/scratch_card/scratch", Scratch);
}

}  // namespace server
