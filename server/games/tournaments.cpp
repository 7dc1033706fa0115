/*
 * Runs tournaments as a chain of sessions for each series in the seed. Asking for the active ones
 * opens a session, with its board, wherever the latest is already paid out; registering charges
 * the entry fee. Whenever time passes, ended sessions are paid from their board's standings and
 * marked, which also makes room for the next one. The payout therefore has to run before the list
 * is read, or an ended session would still be shown.
 */
#include "server/games/tournaments.h"

#include <fmt/format.h>

#include "server/games/leaderboards.h"
#include "server/wallet/wallet.h"

namespace server {
namespace {

// A series is an entry of the seed; a session is one period of it. A session keeps the terms that it opened with.
constexpr char SCHEMA[] = R"(
  CREATE TABLE IF NOT EXISTS tournament_sessions (
    id INTEGER PRIMARY KEY, series TEXT NOT NULL, starts INTEGER NOT NULL, ends INTEGER NOT NULL, terms TEXT NOT NULL,
    paid_out INTEGER NOT NULL DEFAULT 0);
  CREATE INDEX IF NOT EXISTS tournament_sessions_by_series ON tournament_sessions (series);
  CREATE INDEX IF NOT EXISTS tournament_sessions_due ON tournament_sessions (paid_out, ends);
)";

// The client keys its tournaments and boards on the name, so each period has a new one.
std::string BoardName(const Row& session) {
  // Session 7 of the series "quiz" has the board "quiz_7".
  return fmt::format("{}_{}", session["series"].Text(), session["id"].Int());
}

Json TermsOf(const Row& session) { return Json::parse(session["terms"].Text()); }

// A series begins a quarter into its first period, which accounts for the rivals on its board, and then keeps its beat.
Time StartOfPeriod(Time now, std::chrono::minutes period, const std::optional<Row>& previous) {
  // A first period of 40 minutes opened at 12:00 starts at 11:50 and ends at 12:30.
  if (!previous) return now - period / 4;
  const Time previous_end = (*previous)["ends"].Moment();
  // If the previous session ended at 12:00 and periods last 30 minutes, then at 13:10 the
  // remainder is 10 minutes and the new one starts at 13:00. Periods that nobody asked about in
  // between get no session.
  return now - (now - previous_end) % period;
}

Row RunningSession(Context& context, const Json& series) {
  const auto key = series.at("series").get<std::string>();
  const auto latest = [&] {
    return context.db.FirstRow("SELECT * FROM tournament_sessions WHERE series = ? ORDER BY id DESC LIMIT 1", {key});
  };
  const std::optional<Row> previous = latest();
  // An ended session counts as running until it is paid out, so a new one cannot open before the
  // old one's prizes are dealt with.
  if (previous && !(*previous)["paid_out"].Bool()) return *previous;

  const std::chrono::minutes period(series.at("minutes").get<int>());
  const Time starts = StartOfPeriod(context.now, period, previous);
  Json terms = series;
  // The seed names its prizes by a key; the full reward is copied into the terms, so a later edit
  // of the seed does not change a session that has already opened.
  terms["reward"] = context.seeds["tournaments"].at("prizes").at(series.at("prizes").get<std::string>());
  context.db.Run("INSERT INTO tournament_sessions (series, starts, ends, terms) VALUES (?, ?, ?, ?)",
                 {key, starts, starts + period, terms.dump()});
  // Read back for the id that the insert assigned, as the board's name is built from it.
  const Row session = latest().value();
  OpenBoard(context, BoardName(session), series.at("is_total") == 1, series.at("rivals"));
  return session;
}

Json ToJson(const Row& session) {
  const Json terms = TermsOf(session);
  const std::string starts = WireTime(session["starts"].Moment());
  // The session id is padded to six digits: 7 becomes "S000007".
  Json json = {{"id", session["id"].Int()},
               {"session_id", fmt::format("S{:06}", session["id"].Int())},
               {"name", BoardName(session)},
               {"is_active", 1},
               {"start_time", starts},
               {"end_time", WireTime(session["ends"].Moment())},
               {"created_at", starts},
               {"updated_at", starts},
               {"reward_id", terms.at("reward").at("id")}};
  // These go out as they were stored when the session opened, not as the seed has them now.
  for (const char* key :
       {"game_id", "is_total", "entrance_fee", "entrance_currency", "reward", "color", "translation_key"}) {
    json[key] = terms.at(key);
  }
  return json;
}

// Reading the list may also write: a series without a running session gets one here.
Json ActiveSessions(Request& request) {
  Json sessions = Json::array();
  for (const Json& series : request.seeds["tournaments"].at("series")) {
    sessions.push_back(ToJson(RunningSession(request, series)));
  }
  return {{"data", sessions}};
}

// Each game played is paid for anew.
Json Register(Request& request) {
  RequireServerToken(request);
  const std::optional<Row> session = request.db.FirstRow(
      "SELECT * FROM tournament_sessions WHERE id = ? AND NOT paid_out", {request.Int("sessionId")});
  Require(session.has_value(), Error::TournamentClosed);
  const Json terms = TermsOf(*session);
  const auto currency = terms.at("entrance_currency").get<Currency>();
  if (currency != Currency::None) {
    // An entry paid in SkipAds takes exactly one, whatever fee the terms state.
    const Decimal fee = currency == Currency::SkipAds ? Decimal(1) : terms.at("entrance_fee").get<Decimal>();
    Debit(request, request.player, currency, fee, TransactionType::Entrance);
  }
  return WalletOf(request, request.player);
}

// Called once for each currency, so a refusal of one does not keep the player from getting the
// other.
void PayPrize(Context& context, PlayerId player, Currency currency, const Json& amount) {
  try {
    Credit(context, player, currency, amount.get<Decimal>(), TransactionType::TournamentReward);
  } catch (const Refusal&) {
    // The balance is at its ceiling. This runs before every request, and must not refuse them all.
  }
}

void PayOutEndedSessions(Context& context) {
  for (const Row& session :
       context.db.Rows("SELECT * FROM tournament_sessions WHERE paid_out = 0 AND ends <= ?", {context.now})) {
    const Json prizes = TermsOf(session).at("reward").at("rules");
    for (const Standing& standing : Standings(context, BoardName(session))) {
      // Rivals hold on to their places: with a rival first and a player second, the player gets
      // the second prize and the first goes to nobody.
      const auto place = static_cast<std::size_t>(standing.rank - 1);
      if (standing.player == 0 || place >= prizes.size()) continue;
      PayPrize(context, standing.player, Currency::Zinto, prizes[place].at("zinto"));
      PayPrize(context, standing.player, Currency::SoftDollar, prizes[place].at("soft_dollar"));
    }
    // Set even if a prize was refused, so no session is paid twice and a refused prize is not
    // tried again.
    context.db.Run("UPDATE tournament_sessions SET paid_out = 1 WHERE id = ?", {session["id"]});
  }
}

}  // namespace

void AddTournaments(Router& router) {
  router.Schema(SCHEMA);
  router.hooks.time_passed.Listen(PayOutEndedSessions);
  router.Kit("GET api/v1/tournament/activeAll", Bearer::Server, ActiveSessions);
  router.Api("POST api/v1/session/register/", Register);
}

}  // namespace server
