/*
 * Keeps four balances per player and a ledger of the amounts credited and debited. A client's
 * update is decrypted, checked against the ceiling for its type and handed to Credit, which
 * refuses an overdraft, writes the new balance and adds the ledger row. SetWallet writes balances
 * without the ledger, so ledger sums need not equal the balances. AddWallet ties this to the
 * routes and to the hooks for new accounts and sign-ins.
 */
#include "server/wallet/wallet.h"

#include <array>
#include <ostream>

#include "server/accounts/players.h"
#include "server/accounts/sign_in.h"

namespace server {
namespace {

// REPLACE in SetBalance relies on the primary key to keep one row per player and currency. The
// CHECK stops a negative balance even where SetWallet bypasses Credit. Ledger ids rise with each
// insert, and History sorts by them.
constexpr char SCHEMA[] = R"(
  CREATE TABLE IF NOT EXISTS balances (
    player INTEGER NOT NULL, currency INTEGER NOT NULL, amount INTEGER NOT NULL CHECK (amount >= 0),
    PRIMARY KEY (player, currency)) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS ledger (
    id INTEGER PRIMARY KEY, player INTEGER NOT NULL, currency INTEGER NOT NULL, amount INTEGER NOT NULL,
    type INTEGER NOT NULL, time INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS ledger_by_player ON ledger (player, currency);
)";

// By the number of the currency.
constexpr std::array OVERDRAFT_ERRORS = {Error::NotEnoughTokens, Error::NotEnoughMoney, Error::NoJackpotTicket,
                                         Error::NotEnoughSkipAds};
// Bounds the page size and is also the full length of the zinto history, which has no pages.
constexpr int MAX_HISTORY_ROWS = 1000;

// By the number of the type, as data/wallet_ceilings.json names them.
// clang-format off
constexpr std::array TYPE_NAMES = {
    "None", "Trade", "Reward", "Use", "Buy", "DailyReward", "JackpotReward", "Entrance", "TournamentReward",
    "F2PReward", "Iap", "Ads", "TaskReward", "ConditionalReward", "PrizeWheelMicroTask", "PrizeWheelDailyReward"};
// clang-format on

// The most that one update may credit: what the app's own rules can ask for. A type not named credits nothing.
Decimal Ceiling(Context& context, const char* balance, TransactionType type) {
  // An unknown balance name throws, while an unlisted type gives 0, so that type can still debit.
  const Json& ceilings = context.seeds["wallet_ceilings"].at(balance);
  const auto ceiling = ceilings.find(TYPE_NAMES.at(static_cast<std::size_t>(type)));
  return ceiling == ceilings.end() ? Decimal(0) : ceiling->at("most").get<Decimal>();
}

Decimal Balance(Context& context, PlayerId player, Currency currency) {
  return context.db.Value("SELECT amount FROM balances WHERE player = ? AND currency = ?", {player, currency}).Amount();
}

void SetBalance(Context& context, PlayerId player, Currency currency, Decimal amount) {
  context.db.Run("REPLACE INTO balances VALUES (?, ?, ?)", {player, currency, amount});
}

// The sign alone says which way the amount goes: the client uses the same types for credits and debits. A debit is
// bounded by the balance.
Router::Handler Update(Currency currency, const char* balance) {
  // The handler runs after this function has returned, so it captures by value; balance must point
  // to text that lives on, such as a literal.
  return [currency, balance](Request& request) -> Json {
    // The range 0 to 15 keeps the cast inside the enum and the index inside TYPE_NAMES.
    const auto type = static_cast<TransactionType>(
        request.Int("transactionType", 0, static_cast<int>(TransactionType::PrizeWheelDailyReward)));
    // Stored on the request before the checks, so a refused amount can still be read from it
    // afterwards.
    request.decrypted_amount = Decimal::Parse(DecryptField(request, "encryptedAmount"));
    Require(request.decrypted_amount.has_value(), Error::BadAmount);
    // A debit passes here, as -10 is not above a ceiling of 0; Credit then holds it to the
    // balance.
    if (*request.decrypted_amount > Ceiling(request, balance, type)) {
      throw Refusal(Error::BadAmount, "The amount is more than one update of this type may credit.");
    }
    Credit(request, request.player, currency, *request.decrypted_amount, type);
    return WalletOf(request, request.player);
  };
}

Json History(Request& request, Currency currency, std::int64_t page, std::int64_t page_size) {
  const std::string user_id = KitIdOf(request, request.player);
  Json entries = Json::array();
  // Page 3 of size 10 skips 20 rows, so 25 entries leave five. The page must be at least 1, or the
  // offset turns negative.
  for (const Row& row :
       request.db.Rows("SELECT * FROM ledger WHERE player = ? AND currency = ? ORDER BY id DESC LIMIT ? OFFSET ?",
                       {request.player, currency, page_size, (page - 1) * page_size})) {
    entries.push_back({{"id", row["id"].Int()},
                       {"user_id", user_id},
                       {"transaction_time", WireTime(row["time"].Moment())},
                       {"transaction_amount", row["amount"].Amount()},
                       {"transaction_currency", currency},
                       {"transaction_type", row["type"].Int()}});
  }
  return entries;
}

}  // namespace

void to_json(Json& json, const Balances& balances) {
  json = {{"soft_dollar", balances.soft_dollar},
          {"zinto", balances.zinto},
          {"skip_ads_amount", balances.skip_ads},
          {"jackpot_draw_amount", balances.jackpot_tickets}};
}

// All four keys must be present, or the lookup throws; the starting wallet in the seeds therefore
// has to name them all.
void from_json(const Json& json, Balances& balances) {
  json.at("soft_dollar").get_to(balances.soft_dollar);
  json.at("zinto").get_to(balances.zinto);
  json.at("skip_ads_amount").get_to(balances.skip_ads);
  json.at("jackpot_draw_amount").get_to(balances.jackpot_tickets);
}

std::ostream& operator<<(std::ostream& stream, const Balances& balances) { return stream << Json(balances); }

// The casts to int lose nothing that Credit wrote, since it refuses fractions of tickets and
// skipped ads.
Balances WalletOf(Context& context, PlayerId player) {
  return {.zinto = Balance(context, player, Currency::Zinto),
          .soft_dollar = Balance(context, player, Currency::SoftDollar),
          .jackpot_tickets = static_cast<int>(Balance(context, player, Currency::JackpotDraw).WholePart()),
          .skip_ads = static_cast<int>(Balance(context, player, Currency::SkipAds).WholePart())};
}

void Credit(Context& context, PlayerId player, Currency currency, Decimal amount, TransactionType type) {
  if (amount == 0) return;
  // Also bars currencies without a stored balance: the lookup throws for None, which casts to a
  // huge index, and for PrizeWheel, which is 4 in an array of four.
  const Error overdraft = OVERDRAFT_ERRORS.at(static_cast<std::size_t>(currency));
  Require(amount.IsWhole() || currency == Currency::Zinto || currency == Currency::SoftDollar, Error::BadAmount);
  const Decimal balance = Balance(context, player, currency) + amount;
  // The checks come before both writes, so a refusal leaves neither a new balance nor a ledger
  // row.
  Require(balance >= 0, overdraft);
  SetBalance(context, player, currency, balance);
  context.db.Run("INSERT INTO ledger (player, currency, amount, type, time) VALUES (?, ?, ?, ?, ?)",
                 {player, currency, amount, type, context.now});
}

void SetWallet(Context& context, PlayerId player, const Balances& balances) {
  SetBalance(context, player, Currency::Zinto, balances.zinto);
  SetBalance(context, player, Currency::SoftDollar, balances.soft_dollar);
  SetBalance(context, player, Currency::JackpotDraw, balances.jackpot_tickets);
  SetBalance(context, player, Currency::SkipAds, balances.skip_ads);
}

void AddWallet(Router& router) {
  router.Schema(SCHEMA);
  router.hooks.account_made.Listen([](Context& context, PlayerId player) {
    SetWallet(context, player, context.seeds["accounts"].at("starting_wallet").get<Balances>());
  });
  // Puts the balances into the sign-in answer as they stand when this listener runs; credits by
  // later listeners are not in this copy.
  router.hooks.signing_in.Listen(
      [](Context& context, PlayerId player, Json& answer) { answer["game_wallet"] = WalletOf(context, player); });

  router.Api("GET api/v1/wallet/", [](Request& request) -> Json { return WalletOf(request, request.player); });
  router.Api("PUT api/v1/wallet/zinto/", Update(Currency::Zinto, "zinto"));
  router.Api("PUT api/v1/wallet/soft_dollar/", Update(Currency::SoftDollar, "soft_dollar"));
  router.Api("PUT api/v1/wallet/jackpot_ticket/", Update(Currency::JackpotDraw, "jackpot_ticket"));
  router.Api("PUT api/v1/wallet/skip_ads/", Update(Currency::SkipAds, "skip_ads"));
  router.Api("GET api/v1/wallet/zinto/history/",
             [](Request& request) { return History(request, Currency::Zinto, 1, MAX_HISTORY_ROWS); });
  router.Api("GET api/v1/wallet/soft_dollar/history", [](Request& request) {
    return History(request, Currency::SoftDollar, request.Int("page", 1), request.Int("pageSize", 1, MAX_HISTORY_ROWS));
  });
}

}  // namespace server
