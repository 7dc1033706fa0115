/*
 * Pays out what a player picked up in a game and reports how far the day's limits are used. Earn
 * adds a row to conditional_earnings for a paid game, and Limits reads those rows back as progress
 * and as the day's total. Both look rows up by StartOfDay of the request's time, so a new day
 * starts from zero without anything being deleted.
 */
#include "server/rewards/conditional_rewards.h"

#include <algorithm>

#include "server/store/scratch_cards.h"
#include "server/wallet/wallet.h"
#include "server/world/world.h"

namespace server {
namespace {

constexpr char DAILY_CAP_KEY[] = "conditional_reward_daily_earn_limit";
constexpr int DUEL_MULTIPLIER = 2;

constexpr char SCHEMA[] = R"(
  CREATE TABLE IF NOT EXISTS conditional_earnings (
    player INTEGER NOT NULL, day INTEGER NOT NULL, reward INTEGER NOT NULL, amount INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS conditional_earnings_by_day ON conditional_earnings (player, day);
)";

Json Limits(Request& request) {
  Decimal earned = 0;
  // A copy, because the loop writes progress into it and the seed must stay as it is.
  Json rewards = request.seeds["conditional_rewards"];
  for (Json& reward : rewards) {
    // An aggregate without GROUP BY yields a row even when nothing matches, so value() has one to
    // return.
    const Row today = request.db
                          .FirstRow(
                              "SELECT count(*) AS times, sum(amount) AS amount FROM conditional_earnings "
                              "WHERE player = ? AND day = ? AND reward = ?",
                              {request.player, StartOfDay(request.now), reward.at("id").get<int>()})
                          .value();
    reward["progress"] = today["times"].Int();
    earned = earned + today["amount"].Amount();
  }
  return {{"earned_amount", earned}, {"conditional_reward_progress", rewards}};
}

// The limits decide whether a game may earn: the app checks them as the game begins, and what the player has seen in
// it is then paid in full, also past a limit. A won duel doubles the game's quantity, and no game may earn more than
// a day's cap.
Json Earn(Request& request) {
  const std::int64_t game = request.Int("gameId");
  const std::int64_t kind = request.Int("gameRewardId");
  const Decimal quantity = request.Amount("quantity");
  Require(quantity >= 0, Error::BadAmount);
  const Json& rewards = request.seeds["conditional_rewards"];
  const auto reward = std::find_if(rewards.begin(), rewards.end(), [&](const Json& row) {
    return row.at("game_id") == game && row.at("game_reward_id") == kind;
  });
  Require(reward != rewards.end(), Error::NotFound);

  const Decimal cap = GameSetting(request, DAILY_CAP_KEY).get<Decimal>();
  // The count covers this reward alone, but the sum covers all rewards of the day, as the cap is
  // shared between them.
  const Row today = request.db
                        .FirstRow(
                            "SELECT count(*) FILTER (WHERE reward = ?) AS times, sum(amount) AS amount "
                            "FROM conditional_earnings WHERE player = ? AND day = ?",
                            {reward->at("id").get<int>(), request.player, StartOfDay(request.now)})
                        .value();
  // Compares what was stored before this game. With a cap of 10 and 9 earned, a game worth 5 is
  // still paid and the day ends at 14; the next game is refused.
  if (today["times"].Int() >= reward->at("limit_count").get<std::int64_t>() || today["amount"].Amount() >= cap) {
    throw Refusal(Error::NotClaimable, "Today's limit of this reward has been reached.");
  }
  const Decimal raw_amount = quantity * reward->at("reward_amount").get<Decimal>();
  // Checked before the scratch card's multiplier, so a high card cannot get an honest game
  // refused. With a cap of 10, a game of exactly 20 passes.
  if (raw_amount > cap * DUEL_MULTIPLIER) throw Refusal(Error::BadAmount, "No game can earn this much.");

  // Taking the multiplier uses it up, so this comes after the last refusal.
  const Decimal amount = raw_amount * TakeMultiplier(request, request.player);
  Credit(request, request.player, reward->at("reward_currency").get<Currency>(), amount,
         TransactionType::ConditionalReward);
  // Stores the multiplied amount, so a card's bonus counts towards the cap too.
  request.db.Run("INSERT INTO conditional_earnings VALUES (?, ?, ?, ?)",
                 {request.player, StartOfDay(request.now), reward->at("id").get<int>(), amount});
  return nullptr;
}

}  // namespace

void AddConditionalRewards(Router& router) {
  router.Schema(SCHEMA);
  router.Api("GET api/v1/conditional_reward/limits", Limits);
  router.Api("POST api/v1/conditional_reward", Earn);
}

}  // namespace server
