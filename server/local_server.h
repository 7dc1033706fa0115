#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "server/core/token_kind.h"
#include "server/core/traffic.h"
#include "server/games/standing.h"
#include "server/options.h"
#include "server/payments/payout_status.h"
#include "server/wallet/balances.h"

namespace server {

struct Context;

enum class VersionVerdict { Allowed, Offered, Forced };

// The backend, the maker kit and the public services, on one loopback port. It serves from construction to
// destruction, on threads of its own.
//
// The app needs only the constructor, `BaseUrl` and `HasMadeItsDatabase`. The rest steers it in tests and may be called
// from any thread. There, a route is named as in "wallet/", "PUT player/details/" or "oauth/token", and the empty text
// means all.
class LocalServer {
 public:
  static constexpr int ALWAYS = std::numeric_limits<int>::max();

  // Throws std::runtime_error, with a message fit to show, if it cannot start.
  explicit LocalServer(Options options);
  ~LocalServer();

  int Port() const;
  // "http://127.0.0.1:5000/"
  const std::string& BaseUrl() const;
  // Whether it found no database, or an empty one, and began a new one.
  bool HasMadeItsDatabase() const;

  // The latest requests, in order of arrival.
  std::vector<LoggedRequest> Requests(const std::string& route = {}) const;
  void ClearRequests();
  // Every request since the start, cleared or not.
  std::size_t RequestCount() const;

  // Faults forced on one route are played in the order given.
  void Force(const std::string& route, const Fault& fault, int times = 1);
  // This share of all requests, from 0 to 1, gets a refusal or a broken answer.
  void SetRandomFaults(double share);
  void ClearFaults();
  int HeldCount() const;
  // Lets go of what is held on the route, and of the holds forced on it that have not caught a request yet.
  void Release(const std::string& route = {});
  // Lets go of all that is held, as when the app's connections close; the holds not used yet stay.
  void ReleaseHeld();

  // Moves the server's time against the clock of its options.
  void ShiftClock(std::chrono::seconds shift);
  void SetVersionVerdict(VersionVerdict verdict);
  void RevokeTokens(TokenKind kind);
  // Changes data/<name>.json for this server.
  void EditSeed(const std::string& name, const std::function<void(nlohmann::json&)>& edit);
  std::vector<Standing> Board(const std::string& name);

  // These concern the player who signed in last.
  std::string UserId();
  Balances Wallet();
  void SetWallet(const Balances& balances);
  // As if earned or spent: it shows in the history.
  void Credit(Currency currency, Decimal amount, TransactionType type = TransactionType::Reward);
  void SetVerified(bool verified);
  // Marks a tutorial step, from 1 to 10, as done.
  void CompleteTutorialStep(int step);
  // Makes today that day of the reward calendar, from 1 to 7, with all earlier days claimed.
  void SetCalendarDay(int day);
  // The right to one spin of the tasks' wheel (0) or the calendar's (1).
  void GrantSpin(int placement);
  // By the ids in data/tasks.json, data/products.json and data/payment_methods.json.
  void CompleteTask(int task);
  // As if claimed long ago: nothing is paid now.
  void SetTaskClaimed(int task);
  void Purchase(const std::string& product);
  void LinkAccount(int method, const std::string& account);
  void SettlePayouts(PayoutStatus outcome = PayoutStatus::Completed);

  // For all else: runs rules of the topics in one transaction.
  void Transact(const std::function<void(Context&)>& work);
  void Transact(const std::function<void(Context&, std::int64_t latest_player)>& work);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace server
