#include "server/payments/payouts.h"

#include "server/accounts/players.h"
#include "server/payments/methods.h"
#include "server/tasks/tasks.h"
#include "server/wallet/wallet.h"
#include "server/world/world.h"

namespace server {
namespace {

// While a payout is pending, `ends` is when it will have arrived.
constexpr char SCHEMA[] = R"(
  CREATE TABLE IF NOT EXISTS payouts (
    id INTEGER PRIMARY KEY, player INTEGER NOT NULL, method INTEGER NOT NULL, account TEXT NOT NULL,
    status INTEGER NOT NULL, dollars INTEGER NOT NULL, coins INTEGER NOT NULL, starts INTEGER NOT NULL,
    ends INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS payouts_by_status ON payouts (status, ends);
)";

constexpr int CODE_COMPLETED = 201;
constexpr int CODE_PENDING = 202;
constexpr int MAX_HISTORY_WEEKS = 5200;

// There is no minimum and guests are served, because the first-trade task pays out whatever a new player has.
Json PayOut(Request& request) {
  RequireServerToken(request);
  const PlayerId player = request.player;
  const std::int64_t id = request.Int("payment_method_id");
  const Json& method = PaymentMethod(request, id);
  const std::string account = LinkedAccount(request, player, id);
  Require(!account.empty() && method.value("is_active", true), Error::MethodNotLinked);
  Require(!request.db.FirstRow("SELECT 1 FROM payouts WHERE player = ? AND method = ? AND status = ?",
                               {player, id, PayoutStatus::Pending}),
          Error::PayoutPending);
  const Decimal dollars = WalletOf(request, player).soft_dollar;
  Require(dollars > 0, Error::NothingToPayOut);
  Require(account != method.value("refused_account_id", ""), Error::ExchangeRefused);

  const auto currency = method.at("currency_name").get<std::string>();
  const Decimal coins = DollarsIn(request, currency, dollars);
  const std::chrono::minutes delay(method.value("settle_minutes", 0));
  const bool pending = delay.count() > 0;
  Debit(request, player, Currency::SoftDollar, dollars, TransactionType::Trade);
  request.db.Run(
      "INSERT INTO payouts (player, method, account, status, dollars, coins, starts, ends) VALUES (?, ?, ?, ?, ?, ?, "
      "?, ?)",
      {player, id, account, pending ? PayoutStatus::Pending : PayoutStatus::Completed, dollars, coins, request.now,
       request.now + delay});
  if (id == EXCHANGE_METHOD) CompleteTasks(request, player, TaskType::FirstTrade);

  request.code = pending ? CODE_PENDING : CODE_COMPLETED;
  // "Coin" means dollars here, but the method's currency in the history.
  return {{"requested_coin", dollars}, {"requested_crypto_coin", coins}, {"requested_crypto_type", currency}};
}

Json History(Request& request) {
  const Time since = request.now - std::chrono::weeks(request.Int("interval", 0, MAX_HISTORY_WEEKS));
  const std::string user_id = KitIdOf(request, request.player);
  Json payouts = Json::array();
  for (const Row& row :
       request.db.Rows("SELECT * FROM payouts WHERE player = ? AND method = ? AND starts >= ? ORDER BY id DESC",
                       {request.player, request.Int("payment_method"), since})) {
    const auto status = static_cast<PayoutStatus>(row["status"].Int());
    payouts.push_back(
        {{"id", std::to_string(row["id"].Int())},
         {"user_id", user_id},
         {"payment_id", row["account"].Text()},
         {"payment_method", row["method"].Int()},
         {"status", status},
         {"amount_coin", row["coins"].Amount()},
         {"amount_converted", row["dollars"].Amount()},
         {"transaction_start_time", WireTime(row["starts"].Moment())},
         {"transaction_end_time", status == PayoutStatus::Pending ? Json() : Json(WireTime(row["ends"].Moment()))}});
  }
  return payouts;
}

}  // namespace

void SettlePayouts(Context& context, PlayerId player, PayoutStatus outcome) {
  for (const Row& row :
       context.db.Rows("SELECT * FROM payouts WHERE player = ? AND status = ?", {player, PayoutStatus::Pending})) {
    context.db.Run("UPDATE payouts SET status = ?, ends = ? WHERE id = ?", {outcome, context.now, row["id"]});
    if (outcome == PayoutStatus::Failed) {
      Credit(context, player, Currency::SoftDollar, row["dollars"].Amount(), TransactionType::Trade);
    }
  }
}

void AddPayouts(Router& router) {
  router.Schema(SCHEMA);
  router.hooks.time_passed.Listen([](Context& context) {
    context.db.Run("UPDATE payouts SET status = ? WHERE status = ? AND ends <= ?",
                   {PayoutStatus::Completed, PayoutStatus::Pending, context.now});
  });
  router.Api("POST api/v1/transactions/", PayOut);
  router.Api("POST api/v1/transactions/history", History);
}

}  // namespace server
