/*
 * Runs a seven-day reward calendar with one row per player. Status calls OfferToday, which counts
 * the days since the start, restarts the calendar if needed and stores the day on offer. Claim
 * accepts just that stored day, so the status has to be read again before the next day can be
 * claimed. Rewards go to the wallet, except a prize wheel, which becomes the right to a spin.
 */
#include "server/rewards/daily_rewards.h"

#include <array>

#include "server/rewards/draws.h"
#include "server/wallet/wallet.h"

namespace server {
namespace {

// A missed day restarts the calendar, so the claimed days are always 1 to `last_day`.
constexpr char SCHEMA[] = R"(
  CREATE TABLE IF NOT EXISTS calendars (
    player INTEGER PRIMARY KEY, start INTEGER NOT NULL, offered_day INTEGER NOT NULL DEFAULT 1,
    last_day INTEGER NOT NULL DEFAULT 0, last_claim INTEGER, streak INTEGER NOT NULL DEFAULT 0,
    resets INTEGER NOT NULL DEFAULT 0);
)";

constexpr int CALENDAR_DAYS = 7;
// By "reward_id", which is not numbered like the currencies.
constexpr std::array REWARD_CURRENCIES = {Currency::Zinto, Currency::SoftDollar, Currency::SkipAds,
                                          Currency::PrizeWheel};

Row CalendarOf(Context& context, PlayerId player) {
  // Does nothing if the row exists. Otherwise the calendar starts today with day 1 on offer, so
  // the query below finds a row.
  context.db.Run("INSERT OR IGNORE INTO calendars (player, start) VALUES (?, ?)", {player, StartOfDay(context.now)});
  return context.db.FirstRow("SELECT * FROM calendars WHERE player = ?", {player}).value();
}

// The client counts its day from the start date alone, so a finished or broken calendar must start anew here.
void OfferToday(Context& context, PlayerId player) {
  const Row calendar = CalendarOf(context, player);
  // Counts from 1: with a start on Monday at midnight, Wednesday at 10:00 is two full days later
  // and gives day 3.
  const std::int64_t day = std::chrono::floor<std::chrono::days>(context.now - calendar["start"].Moment()).count() + 1;
  const std::int64_t last_day = calendar["last_day"].Int();
  // With day 1 claimed last, day 2 is in time and day 3 is too late. Reading the status again on
  // the claimed day gives 1 > 2, so nothing restarts.
  const bool missed = day > last_day + 1;
  if (!missed && day <= CALENDAR_DAYS) {
    context.db.Run("UPDATE calendars SET offered_day = ? WHERE player = ?", {day, player});
    return;
  }
  // Reached after a missed day or on day 8 of a full calendar. The full one keeps its streak, the
  // missed one loses it. A reset is counted only if at least one day had been claimed, since the
  // comparison adds 1 or 0.
  context.db.Run(
      "UPDATE calendars SET start = ?, offered_day = 1, last_day = 0, streak = ?, resets = resets + ? WHERE player = ?",
      {StartOfDay(context.now), missed ? 0 : calendar["streak"].Int(), last_day > 0, player});
}

Json Status(Request& request) {
  OfferToday(request, request.player);
  const Row calendar = CalendarOf(request, request.player);
  Json claimed = Json::array();
  for (int day = 1; day <= calendar["last_day"].Int(); ++day) claimed.push_back(day);
  const SqlValue& last_claim = calendar["last_claim"];
  return {{"startDate", WireTime(calendar["start"].Moment())},
          {"daysClaimed", claimed},
          {"lastClaimedDate", last_claim.IsNull() ? Json() : Json(WireTime(last_claim.Moment()))},
          {"lastClaimedDay", calendar["last_day"].Int()},
          {"totalDays", CALENDAR_DAYS},
          {"streak", calendar["streak"].Int()},
          {"resetCount", calendar["resets"].Int()},
          {"statusFlag", nullptr}};
}

// The day last offered counts, not today: the client reads the status once, and its run may last past midnight.
Json Claim(Request& request) {
  const std::int64_t day = request.Int("dayIndex", 1, CALENDAR_DAYS);
  request.Int("quantity", 1, 1);
  const Row calendar = CalendarOf(request, request.player);
  // Comes before the check of the offered day, so that a repeated claim is answered as claimed and
  // not as unavailable.
  Require(day > calendar["last_day"].Int(), Error::AlreadyClaimed);
  Require(day == calendar["offered_day"].Int(), Error::NotClaimable);
  // The offered day is at most one past last_day, so this leaves no gap in the claimed days.
  request.db.Run("UPDATE calendars SET last_day = ?, last_claim = ?, streak = streak + 1 WHERE player = ?",
                 {day, request.now, request.player});

  // Goes through the whole seed, as a day may have more than one reward.
  for (const Json& reward : request.seeds["daily_rewards"]) {
    if (reward.at("day_index") != day) continue;
    const Currency currency = REWARD_CURRENCIES.at(reward.at("reward_id").get<std::size_t>());
    if (currency == Currency::PrizeWheel) {
      GrantSpin(request, request.player, WheelPlacement::DailyReward);
    } else {
      Credit(request, request.player, currency, reward.at("reward_quantity").get<Decimal>(),
             TransactionType::DailyReward);
    }
  }
  return nullptr;
}

}  // namespace

void SetCalendarDay(Context& context, PlayerId player, int day) {
  // For day 3 the calendar starts two days ago with days 1 and 2 claimed and a streak of 2.
  // REPLACE drops the old row, so the last claim becomes null and the resets return to 0.
  const int earlier = day - 1;
  context.db.Run("REPLACE INTO calendars (player, start, offered_day, last_day, streak) VALUES (?, ?, ?, ?, ?)",
                 {player, StartOfDay(context.now - std::chrono::days(earlier)), day, earlier, earlier});
}

void AddDailyRewards(Router& router) {
  router.Schema(SCHEMA);
  router.Api("GET api/v1/daily_reward/data/", [](Request& request) { return request.seeds["daily_rewards"]; });
  router.Api("GET api/v1/daily_reward/status/", Status);
  router.Api("POST api/v1/daily_reward/status/", Claim);
}

}  // namespace server
