/*
 * Passes requests through a log and a fault player on their way to the handler. Pass picks a fault
 * and logs the request under one lock, runs the handler with the lock released, then takes the
 * lock again to fill in the entry. Held requests wait on a condition variable until their message
 * leaves the held list. A request's number counts from the start, so it still finds its entry, or
 * finds it gone, after old entries were dropped.
 */
#include "server/core/traffic.h"

#include <algorithm>

#include "server/core/json.h"

namespace server {
namespace {

constexpr std::size_t MAX_LOGGED_REQUESTS = 2000;

bool Matches(std::string route, const Message& message) {
  // Only the message's own method is stripped: "PUT wallet/" keeps its "PUT " against a GET and so
  // matches no path there.
  if (route.starts_with(message.method + ' ')) route.erase(0, message.method.size() + 1);
  if (route.starts_with('/')) route.erase(0, 1);
  return route.empty() || message.path == route || message.path == "api/v1/" + route;
}

// A route as its method and its path, without the leading "/" and "api/v1/", so that two names of it compare equal.
std::pair<std::string, std::string> PartsOf(std::string route) {
  std::string method;
  if (const auto blank = route.find(' '); blank != std::string::npos) {
    method = route.substr(0, blank);
    route.erase(0, blank + 1);
  }
  if (route.starts_with('/')) route.erase(0, 1);
  if (route.starts_with("api/v1/")) route.erase(0, 7);
  return {method, route};
}

// A part missing from the first route covers any value, but one missing from the second is not
// covered by a given one: "wallet/" covers "PUT wallet/", while "PUT wallet/" does not cover
// "wallet/".
bool Covers(const std::string& route, const std::string& other) {
  const auto [method, path] = PartsOf(route);
  const auto [other_method, other_path] = PartsOf(other);
  return (method.empty() || method == other_method) && (path.empty() || path == other_path);
}

// Holds are not among the choices, so a random fault never leaves a request waiting for a release.
Fault RandomFault(Random& random) {
  const std::vector<Fault> faults = {Fault::Refuse(Error::Internal),
                                     Fault::Refuse(Error::Maintenance),
                                     Fault::Refuse(Error::Unauthorized),
                                     Fault::Refuse(Error::NotClaimable),
                                     Fault::Answer(200, ""),
                                     Fault::Answer(200, "{}"),
                                     Fault::Answer(200, R"({"code":200,"data":"?"})"),
                                     Fault::Answer(502, "<html>Bad Gateway</html>"),
                                     Fault::CutOff(),
                                     Fault::Garble()};
  return random.Pick(faults);
}

int CodeOf(const Reply& reply) {
  if (reply.status < 400) return 0;
  // Parsing without exceptions gives a discarded value for a broken body, which is no object and
  // so yields 0.
  const Json body = Json::parse(reply.body, nullptr, false);
  const Json* code = body.is_object() && body.contains("code") ? &body.at("code") : nullptr;
  return code && code->is_number_integer() ? code->get<int>() : 0;
}

}  // namespace

Fault Fault::Answer(int status, std::string body) {
  return {.reply = Reply{.status = status, .body = std::move(body)}};
}

Fault Fault::Refuse(int code, std::optional<int> status) {
  const Refusal refusal(static_cast<Error>(code));
  return Answer(status.value_or(refusal.HttpStatus()), refusal.Body());
}

Fault Fault::CutOff() { return {.reply = Reply{.body = R"({"code":200,"status":"succ)", .cut_off = true}}; }
Fault Fault::Garble() { return Answer(200, "{\"code\":200,\"da\xff\xfe<>"); }
Fault Fault::Hold() { return {.hold_request = true}; }
Fault Fault::HoldAnswer() { return {.hold_answer = true}; }

Reply Traffic::Pass(const Message& message, const Handler& handle) {
  std::unique_lock lock(mutex_);
  const Fault fault = NextFault(message);
  // The index that the new entry would have if nothing had ever been dropped: with 1 dropped and
  // 1999 kept, it is 2000.
  const std::size_t number = dropped_from_log_ + log_.size();
  log_.push_back({message, 0, 0, std::nullopt, false, number});
  if (log_.size() > MAX_LOGGED_REQUESTS) {
    log_.pop_front();
    ++dropped_from_log_;
  }
  // The handler and AwaitRelease must run without the lock: AwaitRelease takes the same mutex, and
  // other requests have to get in meanwhile.
  lock.unlock();

  if (fault.hold_request) AwaitRelease(message);
  std::optional<Decimal> decrypted_amount;
  const Reply reply = fault.reply ? *fault.reply : handle(decrypted_amount);

  lock.lock();
  // The entry may have been dropped or cleared while the request was handled; its number is then
  // below the dropped count.
  if (number >= dropped_from_log_) {
    LoggedRequest& entry = log_[number - dropped_from_log_];
    entry.status = reply.status;
    entry.code = CodeOf(reply);
    entry.decrypted_amount = decrypted_amount;
    entry.handled = !fault.reply;
  }
  lock.unlock();

  if (fault.hold_answer) AwaitRelease(message);
  lock.lock();
  // If request number 5 is held while 6, 7 and 8 arrive, this becomes 9.
  if (number >= dropped_from_log_) log_[number - dropped_from_log_].answered_after = dropped_from_log_ + log_.size();
  return reply;
}

std::vector<LoggedRequest> Traffic::Log(const std::string& route) const {
  const std::lock_guard lock(mutex_);
  std::vector<LoggedRequest> entries;
  std::ranges::copy_if(log_, std::back_inserter(entries), [&](const Message& entry) { return Matches(route, entry); });
  return entries;
}

std::size_t Traffic::Count() const {
  const std::lock_guard lock(mutex_);
  return dropped_from_log_ + log_.size();
}

void Traffic::ClearLog() {
  const std::lock_guard lock(mutex_);
  // Cleared entries count as dropped, so Count and the numbers run on, and requests still under
  // way do not write into a later one's entry.
  dropped_from_log_ += log_.size();
  log_.clear();
}

void Traffic::Force(const std::string& route, const Fault& fault, int times) {
  const std::lock_guard lock(mutex_);
  // NextFault drops an entry when its count reaches exactly 0, so a count that starts at 0 or
  // below is not taken in.
  if (times > 0) forced_.push_back({route, fault, times});
}

void Traffic::SetRandomFaults(double share) {
  const std::lock_guard lock(mutex_);
  random_fault_share_ = share;
}

// Requests that are already held stay held.
void Traffic::ClearFaults() {
  const std::lock_guard lock(mutex_);
  forced_.clear();
  random_fault_share_ = 0;
}

int Traffic::HeldCount() const {
  const std::lock_guard lock(mutex_);
  return static_cast<int>(held_.size());
}

void Traffic::Release(const std::string& route) {
  const std::lock_guard lock(mutex_);
  std::erase_if(held_, [&](const Message* message) { return Matches(route, *message); });
  std::erase_if(forced_, [&](const Forced& entry) {
    return (entry.fault.hold_request || entry.fault.hold_answer) && Covers(route, entry.route);
  });
  // Each waiter looks for its own message, so all of them have to wake to find out who was
  // released.
  released_.notify_all();
}

void Traffic::ReleaseHeld() {
  const std::lock_guard lock(mutex_);
  held_.clear();
  released_.notify_all();
}

void Traffic::Close() {
  const std::lock_guard lock(mutex_);
  closed_ = true;
  held_.clear();
  released_.notify_all();
}

// The caller must hold the mutex. Of several forced faults that match, the oldest is used up
// first, and random ones come into play only when none matches.
Fault Traffic::NextFault(const Message& message) {
  const auto forced = std::ranges::find_if(forced_, [&](const Forced& entry) { return Matches(entry.route, message); });
  if (forced == forced_.end()) return random_.Fraction() < random_fault_share_ ? RandomFault(random_) : Fault{};
  Fault fault = forced->fault;
  if (--forced->times == 0) forced_.erase(forced);
  return fault;
}

void Traffic::AwaitRelease(const Message& message) {
  std::unique_lock lock(mutex_);
  if (closed_) return;
  // The address identifies the waiting request; it stays valid because the caller of Pass is
  // blocked here meanwhile.
  held_.push_back(&message);
  released_.wait(lock, [&] { return std::ranges::find(held_, &message) == held_.end(); });
}

}  // namespace server
