#include "foundation/time/safe_date_time.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/io/http.h"
#include "engine/text/date_text.h"
#include "engine/time/clock.h"

namespace foundation {
namespace {

constexpr float DEFAULT_TIMEOUT = 10;
// An answer too slow to place is dropped and the time asked again, this many times in all.
constexpr int MOST_ASKS = 3;

struct State {
  qint64 startUptime = engine::clock::UptimeMilliseconds();
  QDateTime netUtcTime = engine::clock::UtcNow();
  qint64 netUtcUptime = startUptime;
  engine::Task<> fetch;
};

struct WorldTime {
  std::optional<QString> utcDateTime;

  void Describe(auto& field) { field("utc_datetime", utcDateTime); }
};

void CountFrom(const QDateTime& utc, qint64 uptime) {
  State& state = engine::PerRun<State>();
  state.netUtcTime = utc;
  state.netUtcUptime = uptime;
}

void ReportFailure(const QString& why) { engine::log::Error("The world time was not fetched: " + why); }

// The round trip is timed on the uptime, which counts through sleep: frame time stands still in the background, so an
// answer that came back from a sleep may be old by then, although the request's own time-out never struck.
engine::Task<> Fetch() {
  const float timeout = engine::Setting("/worldTime/timeout", DEFAULT_TIMEOUT);
  const qint64 longestTrip = qRound64((timeout > 0 ? timeout : DEFAULT_TIMEOUT) * 1000);
  for (int ask = 1; ask <= MOST_ASKS; ++ask) {
    const qint64 askedAt = engine::clock::UptimeMilliseconds();
    const auto response =
        co_await engine::http::Send({.url = engine::Setting<QString>("/worldTime/address"), .timeout = timeout});
    const qint64 answeredAt = engine::clock::UptimeMilliseconds();
    if (response.status == 0) co_return ReportFailure(response.error);
    if (answeredAt - askedAt > longestTrip) {
      engine::log::Warning(QString("The world time came after %1 s, later than its time-out: it is asked again.")
                               .arg(static_cast<double>(answeredAt - askedAt) / 1000));
      continue;
    }

    const auto answer = response.IsSuccess() ? engine::FromJsonText<WorldTime>(response.body) : WorldTime{};
    if (!answer) co_return ReportFailure("the answer is malformed");
    if (!answer->utcDateTime) co_return CountFrom(engine::clock::UtcNow(), answeredAt);
    const auto utc = engine::ParseDate(*answer->utcDateTime);
    if (!utc) co_return ReportFailure("the answer holds no date");
    // The server read its clock somewhere on the way; the middle is off by half the trip at most.
    co_return CountFrom(*utc, askedAt + (answeredAt - askedAt) / 2);
  }
  ReportFailure("no answer came within the time-out");
}

}  // namespace

void SafeDateTime::Initialize() { FetchDate(); }

engine::Task<> SafeDateTime::FetchDate() {
  State& state = engine::PerRun<State>();
  if (!state.fetch.IsRunning()) state.fetch = Fetch();
  return state.fetch;
}

QDateTime SafeDateTime::UtcNow() {
  const State& state = engine::PerRun<State>();
  return state.netUtcTime.addMSecs(engine::clock::UptimeMilliseconds() - state.netUtcUptime);
}

float SafeDateTime::RealTimeSinceStartup() {
  const State& state = engine::PerRun<State>();
  return static_cast<float>(engine::clock::UptimeMilliseconds() - state.startUptime);
}

}  // namespace foundation
