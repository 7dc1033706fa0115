/*
 * Draws prizes at random, weighted by their rates, for the prize wheel and the jackpot. A spin
 * needs a right, which GrantSpin stores as a row and SpinWheel deletes on use; the row may already
 * name the prize. The jackpot stores no rights here: a draw costs one JackpotDraw from the wallet.
 */
#include "server/rewards/draws.h"

#include <algorithm>

#include "server/wallet/wallet.h"

namespace server {
namespace {

constexpr char SCHEMA[] = R"(
  CREATE TABLE IF NOT EXISTS spins (
    id INTEGER PRIMARY KEY, player INTEGER NOT NULL, placement INTEGER NOT NULL, prize INTEGER NOT NULL);
)";

// The rates need not add up to 1.
Json DrawByRate(Context& context, const Json& prizes, const char* rate) {
  double total = 0;
  for (const Json& prize : prizes) total += prize.at(rate).get<double>();
  // With rates 1 and 3 the total is 4. A fraction of 0.5 leaves 2, the first prize lowers it to 1
  // and the second to -2, so the second wins.
  double left = context.random.Fraction() * total;
  for (const Json& prize : prizes) {
    left -= prize.at(rate).get<double>();
    if (left < 0) return prize;
  }
  // Reached if rounding keeps the rest from falling below zero. On an empty list at() throws.
  return prizes.at(prizes.size() - 1);
}

Json WheelOf(Context& context, WheelPlacement placement) {
  Json wheel = Json::array();
  for (const Json& prize : context.seeds["prize_wheels"]) {
    if (prize.at("placement_id").get<WheelPlacement>() == placement) wheel.push_back(prize);
  }
  return wheel;
}

Json SpinWheel(Request& request) {
  const auto placement = static_cast<WheelPlacement>(request.Int("placement_id", 0, 1));
  // The newest right, since a spin follows the claim that earned it.
  const std::optional<Row> right = request.db.FirstRow(
      "SELECT * FROM spins WHERE player = ? AND placement = ? ORDER BY id DESC", {request.player, placement});
  Require(right.has_value(), Error::NoSpin);
  // The right goes before the prize is paid, so that one row gives one spin.
  request.db.Run("DELETE FROM spins WHERE id = ?", {(*right)["id"]});

  Json wheel = WheelOf(request, placement);
  // If the stored id is on no slot of this wheel, the prize is drawn now.
  const Json* promised = FindBy(wheel, "id", (*right)["prize"].Int());
  // A copy, because `promised` points into the wheel, whose slots the rotation below moves. A
  // drawn prize comes from the same slots, so the search there finds it.
  const Json won = promised ? *promised : DrawWheelPrize(request, placement);
  Credit(request, request.player, won.at("reward_currency").get<Currency>(), won.at("reward_amount").get<Decimal>(),
         placement == WheelPlacement::MicroTask ? TransactionType::PrizeWheelMicroTask
                                                : TransactionType::PrizeWheelDailyReward);
  // The client's wheel always stops on its first slot.
  std::rotate(wheel.begin(), std::find(wheel.begin(), wheel.end(), won), wheel.end());
  return wheel;
}

Json DrawJackpotBall(Request& request) {
  Debit(request, request.player, Currency::JackpotDraw, 1, TransactionType::Use);
  const Json ball = DrawByRate(request, request.seeds["jackpot_balls"], "ball_pull_rate");
  Credit(request, request.player, ball.at("reward_type").get<Currency>(), ball.at("reward").get<Decimal>(),
         TransactionType::JackpotReward);
  return {{"isSuccess", true}, {"selectedBall", ball}};
}

}  // namespace

Json DrawWheelPrize(Context& context, WheelPlacement placement) {
  return DrawByRate(context, WheelOf(context, placement), "rate");
}

void GrantSpin(Context& context, PlayerId player, WheelPlacement placement, std::int64_t prize) {
  // Rights add up, since a further grant inserts another row.
  context.db.Run("INSERT INTO spins (player, placement, prize) VALUES (?, ?, ?)", {player, placement, prize});
}

void AddDraws(Router& router) {
  router.Schema(SCHEMA);
  router.Api("POST api/v1/prize_wheel/spin", SpinWheel);
  router.Api("GET api/v1/jackpot/data", [](Request& request) { return request.seeds["jackpot_balls"]; });
  router.Api("POST api/v1/jackpot/draw", DrawJackpotBall);
}

}  // namespace server
