#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/core/decimal.h"
#include "server/core/message.h"
#include "server/core/random.h"
#include "server/core/refusal.h"

namespace server {

struct LoggedRequest : Message {
  int status = 0;  // 0 until it is answered.
  int code = 0;    // Of an error body; 0 for any other.
  std::optional<Decimal> decrypted_amount;
  bool handled = false;    // false for a made-up answer, which changes nothing
  std::size_t number = 0;  // counts every request since the start
  // How many requests had arrived when its answer left, held or not; 0 until then.
  std::size_t answered_after = 0;
};

// What happens to a request in place of its usual course. One that gets a made-up answer changes nothing.
struct Fault {
  static Fault Answer(int status, std::string body);
  // An error body with this code, under the code's usual HTTP status unless one is given.
  static Fault Refuse(int code, std::optional<int> status = std::nullopt);
  static Fault Refuse(Error error) { return Refuse(static_cast<int>(error)); }
  // The connection ends in the middle of the answer.
  static Fault CutOff();
  // Status 200 with a body that is not JSON.
  static Fault Garble();
  // The request waits until it is released, and is then handled.
  static Fault Hold();
  // The request is handled at once, but its answer waits until it is released.
  static Fault HoldAnswer();

  std::optional<Reply> reply = std::nullopt;
  bool hold_request = false;
  bool hold_answer = false;
};

// Logs the requests and plays faults on them. Thread-safe.
//
// A route is named by its path, with or without "api/v1/" and with or without a method: "wallet/",
// "PUT player/details/", "oauth/token". The empty text names every route.
class Traffic {
 public:
  using Handler = std::function<Reply(std::optional<Decimal>& decrypted_amount)>;

  explicit Traffic(std::uint64_t seed) : random_(seed) {}

  Reply Pass(const Message& message, const Handler& handle);

  std::vector<LoggedRequest> Log(const std::string& route) const;
  void ClearLog();
  // Every request since the start.
  std::size_t Count() const;

  void Force(const std::string& route, const Fault& fault, int times);
  void SetRandomFaults(double share);
  void ClearFaults();

  int HeldCount() const;
  // Lets go of what is held on the route, and drops the holds still waiting there for a request: a hold stands for a
  // stretch of time, and one that outlived its release would catch a request due long after.
  void Release(const std::string& route);
  // Lets go of what is held, as when the client's connections close; the holds not used yet stay for later requests.
  void ReleaseHeld();
  // Lets go of what is held and holds nothing from now on.
  void Close();

 private:
  struct Forced {
    std::string route;
    Fault fault;
    int times;
  };

  Fault NextFault(const Message& message);
  void AwaitRelease(const Message& message);

  mutable std::mutex mutex_;
  std::condition_variable released_;
  std::deque<LoggedRequest> log_;
  std::size_t dropped_from_log_ = 0;
  std::list<Forced> forced_;
  std::vector<const Message*> held_;
  Random random_;
  double random_fault_share_ = 0;
  bool closed_ = false;
};

}  // namespace server
