#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "server/core/database.h"
#include "server/core/json.h"
#include "server/core/random.h"
#include "server/core/refusal.h"
#include "server/core/seeds.h"
#include "server/core/utc.h"

namespace server {

class RsaKey;
struct Context;
struct Secrets;

// The row of a player. On the wire a player is known by the kit id alone.
using PlayerId = std::int64_t;

// News from one topic to the others, delivered inside the transaction that caused it.
template <class... Arguments>
class Hook {
 public:
  void Listen(std::function<void(Context&, Arguments...)> listener) { listeners_.push_back(std::move(listener)); }

  void Raise(Context& context, Arguments... arguments) const {
    for (const auto& listener : listeners_) listener(context, arguments...);
  }

 private:
  std::vector<std::function<void(Context&, Arguments...)>> listeners_;
};

struct Hooks {
  // At the start of every transaction: the server has no timers, so what has fallen due is done here.
  Hook<> time_passed;
  // Once for each player, at the first sign-up or sign-in.
  Hook<PlayerId> account_made;
  // Once for each player, after `account_made`.
  Hook<PlayerId> google_linked;
  // At every sign-up and sign-in; listeners add to the answer's data.
  Hook<PlayerId, Json&> signing_in;
};

// All that a rule needs, valid for one transaction.
struct Context {
  Database& db;
  Seeds& seeds;
  Random& random;
  const Hooks& hooks;
  const Secrets& secrets;
  const RsaKey& rsa_key;
  const std::string& base_url;  // Ends in "/".
  std::chrono::system_clock::time_point exact_now;
  Time now = std::chrono::floor<std::chrono::seconds>(exact_now);
};

}  // namespace server
