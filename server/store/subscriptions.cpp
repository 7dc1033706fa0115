/*
 * Stores for each player and kind of subscription the time span in which it runs. Subscribe starts
 * or extends the span, and EndSubscription moves its end into the past. Rows stay after they have
 * ended: List still returns them, while RunningProduct goes through Running, which compares the
 * end with the current time.
 */
#include "server/store/subscriptions.h"

#include "server/accounts/players.h"

namespace server {
namespace {

// One row for each kind, because the client reads only the first.
constexpr char SCHEMA[] = R"(
  CREATE TABLE IF NOT EXISTS subscriptions (
    player INTEGER NOT NULL, kind INTEGER NOT NULL, product TEXT NOT NULL, starts INTEGER NOT NULL,
    ends INTEGER NOT NULL, updated INTEGER NOT NULL, PRIMARY KEY (player, kind)) WITHOUT ROWID;
)";

// Subscribe knows a lifetime by this exact value. Changing it would turn the lifetimes already
// stored into ordinary dated subscriptions.
constexpr Time LIFETIME_END = std::chrono::sys_days(std::chrono::year(6000) / 12 / 31);

std::optional<Row> Running(Context& context, PlayerId player, Subscription subscription) {
  // The end itself still counts as running, which is why EndSubscription writes an earlier time.
  return context.db.FirstRow("SELECT * FROM subscriptions WHERE player = ? AND kind = ? AND ends >= ?",
                             {player, subscription, context.now});
}

Json List(Request& request) {
  Json subscriptions = Json::array();
  for (const Row& row :
       request.db.Rows("SELECT * FROM subscriptions WHERE player = ? ORDER BY kind", {request.player})) {
    subscriptions.push_back({{"user_id", KitIdOf(request, request.player)},
                             {"subscription_id", row["kind"].Int()},
                             {"product_id", row["product"].Text()},
                             {"start_date", WireTime(row["starts"].Moment())},
                             {"end_date", WireTime(row["ends"].Moment())},
                             {"updated_at", WireTime(row["updated"].Moment())}});
  }
  return subscriptions;
}

}  // namespace

std::optional<std::string> RunningProduct(Context& context, PlayerId player, Subscription subscription) {
  const std::optional<Row> running = Running(context, player, subscription);
  return running ? std::optional((*running)["product"].Text()) : std::nullopt;
}

void Subscribe(Context& context, PlayerId player, Subscription subscription, const std::string& product,
               std::optional<std::chrono::hours> hours) {
  const std::optional<Row> running = Running(context, player, subscription);
  const Time starts = running ? (*running)["starts"].Moment() : context.now;
  // New time is added to the paid end: with 10 hours left, a purchase of 24 ends 34 hours from
  // now. After a subscription has ended, it counts from now.
  const Time paid_until = running ? (*running)["ends"].Moment() : context.now;
  // A lifetime cannot be extended, and a shorter purchase must not cut it. The row also keeps its
  // old product.
  if (paid_until == LIFETIME_END) return;
  const Time ends = hours ? paid_until + *hours : LIFETIME_END;
  // The key is player and kind, so this overwrites the earlier row. An extended subscription keeps
  // its start but takes the new product's name.
  context.db.Run("REPLACE INTO subscriptions VALUES (?, ?, ?, ?, ?, ?)",
                 {player, subscription, product, starts, ends, context.now});
}

void EndSubscription(Context& context, PlayerId player, Subscription subscription) {
  // The client counts the end's own second as running.
  context.db.Run("UPDATE subscriptions SET ends = ?, updated = ? WHERE player = ? AND kind = ?",
                 {context.now - std::chrono::seconds(1), context.now, player, subscription});
}

void AddSubscriptions(Router& router) {
  router.Schema(SCHEMA);
  router.Api("GET api/v1/subscriptions/", List);
}

}  // namespace server
