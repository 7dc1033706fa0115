/*
 * Ties the whole server together: it owns the database, the seeds, the router, the fault player
 * and the HTTP listener. A request goes from the listener through Traffic to Answer, which runs it
 * in a transaction under one mutex and turns failures into replies. The public methods work on the
 * same state from outside, either through Traffic, which has its own lock, or through Transact,
 * which takes the same mutex as the requests. Both ways let time pass first, so that ended periods
 * are settled before the work starts.
 */
#include "server/local_server.h"

#include <fmt/format.h>

#include <QtDebug>
#include <array>
#include <mutex>
#include <random>

#include "server/accounts/players.h"
#include "server/accounts/sign_in.h"
#include "server/core/crypto.h"
#include "server/core/envelope.h"
#include "server/core/http_listener.h"
#include "server/core/tokens.h"
#include "server/games/leaderboards.h"
#include "server/payments/methods.h"
#include "server/payments/payouts.h"
#include "server/player/profile.h"
#include "server/rewards/daily_rewards.h"
#include "server/rewards/draws.h"
#include "server/store/purchases.h"
#include "server/tasks/tasks.h"
#include "server/topics.h"
#include "server/wallet/wallet.h"

namespace server {
namespace {

std::filesystem::path KeyFile(const Options& options) {
  if (!options.key_file.empty()) return options.key_file;
  // Without a key file of its own, the key lies next to the database: "data/game.db" gives
  // "data/game.pem".
  return std::filesystem::path(options.database).replace_extension(".pem");
}

Reply ToReply(const Refusal& refusal) { return {.status = refusal.HttpStatus(), .body = refusal.Body()}; }

}  // namespace

struct LocalServer::State {
  // The order matters: the topics register their tables before CreateTables runs, and the listener
  // starts last, when requests can be answered.
  explicit State(Options given) : options(std::move(given)) {
    base_url = fmt::format("http://127.0.0.1:{}/", listener.Port());
    AddAllTopics(router);
    db.Transaction([this] {
      // Has to be asked before the tables are created, since an empty schema is what shows a new
      // database.
      has_made_database = db.Value("SELECT count(*) FROM sqlite_master").Int() == 0;
      router.CreateTables(db);
    });
    listener.Start([this](const Message& message) {
      return traffic.Pass(message, [&](std::optional<Decimal>& amount) { return Answer(message, amount); });
    });
  }

  // Held requests would otherwise keep their threads waiting while the listener, destroyed first,
  // needs them to end.
  ~State() { traffic.Close(); }

  // Call it with the mutex held, as the clock shift is read here. The time is taken once, so
  // everything done with one context sees the same moment.
  Context MakeContext() {
    return {db, seeds, random, router.hooks, options.secrets, rsa_key, base_url, options.clock() + clock_shift};
  }

  // The mutex is not recursive, so the work must not call back into a method that takes it. A
  // refusal is not turned into a reply here, unlike in Answer.
  void Transact(const std::function<void(Context&)>& work) {
    const std::lock_guard lock(mutex);
    Context context = MakeContext();
    db.Transaction([&] {
      router.hooks.time_passed.Raise(context);
      work(context);
    });
  }

  // A refusal undoes all that the request did, but its id is kept.
  Reply Answer(const Message& message, std::optional<Decimal>& decrypted_amount) {
    // Declared outside the transaction because its amount and its late body are still needed
    // afterwards.
    std::optional<Request> request;
    std::optional<Reply> refused;
    Reply reply;
    try {
      const std::lock_guard lock(mutex);
      Context context = MakeContext();
      db.Transaction([&] {
        try {
          // The savepoint lies inside the transaction and the refusal is caught between the two:
          // the request's changes are undone, yet the transaction goes on and can still store the
          // envelope.
          db.Savepoint([&] {
            router.hooks.time_passed.Raise(context);
            reply = router.Dispatch(message.method, request.emplace(context, message));
          });
        } catch (const Refusal& refusal) {
          refused = ToReply(refusal);
          qInfo("The local server refused %s %s: %d %s", message.method.c_str(), message.path.c_str(), refusal.Code(),
                refusal.what());
        }
        // The request is empty if it was refused while being built, and then there is no envelope
        // to remember.
        if (request && request->envelope) RememberEnvelope(context, *request->envelope);
      });
    } catch (const std::exception& failure) {
      qWarning("The local server failed on %s: %s", message.path.c_str(), failure.what());
      // Any other failure leaves the transaction as well and replaces whatever reply there was
      // with an internal error.
      refused = ToReply(Refusal(Error::Internal));
    }
    // Copied before the refusal is returned, so the log shows the amount of a refused request too.
    if (request) decrypted_amount = request->decrypted_amount;
    if (refused) return *refused;
    // Runs after the mutex is released, so making this body does not block other requests. The
    // request is set here, since failing to build it would have filled in the refusal.
    if (request->late_body) reply.body = request->late_body();
    return reply;
  }

  // Members are initialised in the order of declaration, and the seed, the database, the key and
  // the listener all read the options, so these stay first.
  const Options options;
  // Traffic and the game each get a generator of their own from this seed, so drawing faults does
  // not shift the game's draws.
  const std::uint64_t seed = options.random_seed ? *options.random_seed : std::random_device()();
  Router router;
  Traffic traffic{seed};

  // Requests are applied one at a time.
  std::mutex mutex;
  Database db{options.database, options.durable};
  RsaKey rsa_key{KeyFile(options)};
  Seeds seeds;
  Random random{seed};
  std::chrono::seconds clock_shift{0};
  std::string base_url;
  bool has_made_database = false;

  // Last, so that its threads have ended before anything they use is destroyed.
  HttpListener listener{options.port};
};

LocalServer::LocalServer(Options options) : state_(std::make_unique<State>(std::move(options))) {}
// Defined here, where State is complete, as the unique pointer needs that to delete it.
LocalServer::~LocalServer() = default;

// These three read values that are settled once the constructor is done, so they take no lock.
int LocalServer::Port() const { return state_->listener.Port(); }
const std::string& LocalServer::BaseUrl() const { return state_->base_url; }
bool LocalServer::HasMadeItsDatabase() const { return state_->has_made_database; }

// The log and fault methods use Traffic's own lock. They work while a request is held, since it
// waits outside the state's mutex.
std::vector<LoggedRequest> LocalServer::Requests(const std::string& route) const { return state_->traffic.Log(route); }
void LocalServer::ClearRequests() { state_->traffic.ClearLog(); }
std::size_t LocalServer::RequestCount() const { return state_->traffic.Count(); }

void LocalServer::Force(const std::string& route, const Fault& fault, int times) {
  state_->traffic.Force(route, fault, times);
}

void LocalServer::SetRandomFaults(double share) { state_->traffic.SetRandomFaults(share); }
void LocalServer::ClearFaults() { state_->traffic.ClearFaults(); }
int LocalServer::HeldCount() const { return state_->traffic.HeldCount(); }
void LocalServer::Release(const std::string& route) { state_->traffic.Release(route); }
void LocalServer::ReleaseHeld() { state_->traffic.ReleaseHeld(); }

void LocalServer::ShiftClock(std::chrono::seconds shift) {
  const std::lock_guard lock(state_->mutex);
  // Shifts add up: 60 seconds twice make 120. Whatever falls due is settled by the next request or
  // Transact, not here.
  state_->clock_shift += shift;
}

void LocalServer::SetVersionVerdict(VersionVerdict verdict) {
  // Indexed by the enum's value, so the names must keep its order; a value beyond them throws.
  static constexpr std::array NAMES = {"allowed", "offered", "forced"};
  EditSeed("version", [&](Json& seed) { seed["verdict"] = NAMES.at(static_cast<std::size_t>(verdict)); });
}

void LocalServer::RevokeTokens(TokenKind kind) {
  Transact([&](Context& context) { server::RevokeTokens(context, kind); });
}

void LocalServer::EditSeed(const std::string& name, const std::function<void(Json&)>& edit) {
  const std::lock_guard lock(state_->mutex);
  // The edit works on a copy, so one that throws leaves the seed as it was. It runs under the
  // mutex and must not call back into methods that take it.
  Json seed = state_->seeds[name];
  edit(seed);
  state_->seeds.Replace(name, std::move(seed));
}

std::vector<Standing> LocalServer::Board(const std::string& name) {
  std::vector<Standing> standings;
  Transact([&](Context& context) { standings = Standings(context, name); });
  return standings;
}

std::string LocalServer::UserId() {
  std::string id;
  // Taking a PlayerId as well selects the overload of Transact that passes in the latest player.
  Transact([&](Context& context, PlayerId player) { id = KitIdOf(context, player); });
  return id;
}

Balances LocalServer::Wallet() {
  Balances balances;
  Transact([&](Context& context, PlayerId player) { balances = WalletOf(context, player); });
  return balances;
}

void LocalServer::SetWallet(const Balances& balances) {
  // The namespace is spelled out because the member of the same name would hide the free function.
  Transact([&](Context& context, PlayerId player) { server::SetWallet(context, player, balances); });
}

void LocalServer::Credit(Currency currency, Decimal amount, TransactionType type) {
  Transact([&](Context& context, PlayerId player) { server::Credit(context, player, currency, amount, type); });
}

void LocalServer::SetVerified(bool verified) {
  Transact([&](Context& context, PlayerId player) {
    context.db.Run("UPDATE players SET is_verified = ? WHERE id = ?", {verified, player});
  });
}

void LocalServer::CompleteTutorialStep(int step) {
  Transact([&](Context& context, PlayerId player) { server::CompleteTutorialStep(context, player, step); });
}

void LocalServer::SetCalendarDay(int day) {
  Transact([&](Context& context, PlayerId player) { server::SetCalendarDay(context, player, day); });
}

void LocalServer::GrantSpin(int placement) {
  Transact([&](Context& context, PlayerId player) {
    server::GrantSpin(context, player, static_cast<WheelPlacement>(placement));
  });
}

void LocalServer::CompleteTask(int task) {
  Transact([&](Context& context, PlayerId player) { server::CompleteTask(context, player, task); });
}

void LocalServer::SetTaskClaimed(int task) {
  Transact([&](Context& context, PlayerId player) { server::SetTaskClaimed(context, player, task); });
}

void LocalServer::Purchase(const std::string& product) {
  Transact([&](Context& context, PlayerId player) { server::Purchase(context, player, product); });
}

void LocalServer::LinkAccount(int method, const std::string& account) {
  Transact([&](Context& context, PlayerId player) { server::LinkAccount(context, player, method, account); });
}

void LocalServer::SettlePayouts(PayoutStatus outcome) {
  Transact([&](Context& context, PlayerId player) { server::SettlePayouts(context, player, outcome); });
}

void LocalServer::Transact(const std::function<void(Context&)>& work) { state_->Transact(work); }

void LocalServer::Transact(const std::function<void(Context&, PlayerId)>& work) {
  // The player is looked up inside the transaction, after time has passed, so the lookup and the
  // work see the same state.
  state_->Transact([&](Context& context) { work(context, LatestPlayer(context)); });
}

}  // namespace server
