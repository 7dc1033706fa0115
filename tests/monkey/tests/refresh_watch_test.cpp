#include "tests/monkey/refresh_watch.h"

#include <gtest/gtest.h>

#include <variant>

namespace monkey {
namespace {

using server::LoggedRequest;

// A request that the server logged as the next one: to the refresh or elsewhere, with its answer's status and code,
// and the count of logged requests when that answer left (0 while it has not).
struct Logged {
  bool isRefresh = false;
  int status = 200;
  int code = 0;
  std::size_t answeredAfter = 0;
};
struct Begun {};
struct Jumped {};
struct Restarted {};
using Event = std::variant<Logged, Begun, Jumped, Restarted>;

Logged Refresh(int status, std::size_t answeredAfter) { return {true, status, 0, answeredAfter}; }
Logged Request(int status, std::size_t answeredAfter, int code = 0) { return {false, status, code, answeredAfter}; }

// Plays the events in order, as the monkey sees them, and reads the log once at the end.
QStringList Watch(const std::vector<Event>& events) {
  RefreshWatch watch;
  std::vector<LoggedRequest> log;
  for (const Event& event : events) {
    if (const auto* logged = std::get_if<Logged>(&event)) {
      LoggedRequest& request = log.emplace_back();
      request.path = logged->isRefresh ? "api/v1/auth/token/" : "api/v1/wallet/";
      request.status = logged->status;
      request.code = logged->code;
      request.handled = logged->status != 500;
      request.number = log.size() - 1;
      request.answered_after = logged->answeredAfter;
    }
    if (std::holds_alternative<Begun>(event)) watch.OperationBegun(log.size());
    if (std::holds_alternative<Jumped>(event)) watch.ClockJumped(log.size());
    if (std::holds_alternative<Restarted>(event)) watch.Restarted(log.size());
  }
  return watch.Read(log);
}

TEST(RefreshWatch, FindsOnlyTheRefreshesThatNothingAskedFor) {
  enum Finding { NONE, AT_ONCE, AGAIN };
  struct Case {
    const char* name;
    std::vector<Event> events;
    Finding finding;
  };
  const Case cases[] = {
      {"one refresh for all who wait", {Begun{}, Begun{}, Refresh(200, 1), Request(200, 2), Request(200, 3)}, NONE},
      {"the next operation tries again",
       {Begun{}, Refresh(500, 1), Request(200, 2), Request(200, 3), Begun{}, Refresh(500, 4), Request(200, 5)},
       NONE},
      {"refusals ask for one more", {Begun{}, Refresh(500, 1), Request(401, 2, 401), Refresh(200, 3)}, NONE},
      {"after a refused request's refresh, the next operation", {Refresh(500, 1), Begun{}, Refresh(200, 2)}, NONE},
      {"a success needs no reason", {Begun{}, Refresh(200, 1), Refresh(200, 2)}, NONE},
      {"the clock jumped while one was held", {Refresh(200, 0), Jumped{}, Refresh(200, 2)}, NONE},
      {"a restart let one go", {Refresh(200, 0), Restarted{}, Refresh(200, 2)}, NONE},
      {"a waiter refreshes after the failure", {Begun{}, Begun{}, Refresh(500, 1), Refresh(500, 2)}, AGAIN},
      {"a refusal answered after it", {Begun{}, Refresh(500, 1), Request(401, 3, 401), Refresh(200, 3)}, AGAIN},
      {"a refusal of something else", {Begun{}, Refresh(500, 1), Request(500, 2, 17005), Refresh(200, 3)}, AGAIN},
      {"one under way", {Begun{}, Refresh(200, 0), Begun{}, Refresh(200, 2)}, AT_ONCE},
      {"one answered only later", {Begun{}, Refresh(200, 3), Begun{}, Refresh(200, 3)}, AT_ONCE},
  };
  for (const Case& test : cases) {
    const QStringList found = Watch(test.events);
    ASSERT_LE(found.size(), 1) << test.name;
    const QString finding = found.value(0);
    EXPECT_EQ(finding.contains("at once"), test.finding == AT_ONCE) << test.name << ": " << finding.toStdString();
    EXPECT_EQ(finding.contains("again"), test.finding == AGAIN) << test.name << ": " << finding.toStdString();
  }
}

// The log is read as it grows, and a refresh is judged against the one before it as that one's answer stands then.
TEST(RefreshWatch, ReadsTheLogAsItGrows) {
  RefreshWatch watch;
  std::vector<LoggedRequest> log(1);
  log[0].path = "api/v1/auth/token/";
  watch.OperationBegun(0);
  EXPECT_TRUE(watch.Read(log).isEmpty());  // not answered yet

  log[0].status = 500;
  log[0].answered_after = 1;
  log.resize(3);
  log[1].number = 1;
  log[1].status = 200;
  log[1].answered_after = 2;
  log[2].number = 2;
  log[2].path = "api/v1/auth/token/";
  log[2].status = 200;
  log[2].handled = true;
  log[2].answered_after = 3;
  EXPECT_EQ(watch.Read(log).size(), 1);    // nothing began after the failure
  EXPECT_TRUE(watch.Read(log).isEmpty());  // and it is said once
}

}  // namespace
}  // namespace monkey
