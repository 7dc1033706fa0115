#include "foundation/time/safe_date_time.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/io/http.h"
#include "engine/text/date_text.h"
#include "engine/time/clock.h"

namespace foundation {
namespace {

constexpr float DEFAULT_TIMEOUT = 10;

struct State {
  qint64 startUptime = engine::clock::UptimeMilliseconds();
  QDateTime netUtcTime = engine::clock::UtcNow();
  qint64 netUtcUptime = startUptime;
};

struct WorldTime {
  std::optional<QString> utcDateTime;

  void Describe(auto& field) { field("utc_datetime", utcDateTime); }
};

void CountFrom(const QDateTime& utc) {
  State& state = engine::PerRun<State>();
  state.netUtcTime = utc;
  state.netUtcUptime = engine::clock::UptimeMilliseconds();
}

void ReportFailure(const QString& why) { engine::log::Error("The world time was not fetched: " + why); }

}  // namespace

void SafeDateTime::Initialize() { FetchDate(); }

engine::Task<> SafeDateTime::FetchDate() {
  engine::PerRun<State>();
  const auto response =
      co_await engine::http::Send({.url = engine::Setting<QString>("/worldTime/address"),
                                   .timeout = engine::Setting("/worldTime/timeout", DEFAULT_TIMEOUT)});
  if (response.status == 0) co_return ReportFailure(response.error);

  const auto answer = response.IsSuccess() ? engine::FromJsonText<WorldTime>(response.body) : WorldTime{};
  if (!answer) co_return ReportFailure("the answer is malformed");
  const auto utc = answer->utcDateTime ? engine::ParseDate(*answer->utcDateTime) : engine::clock::UtcNow();
  if (!utc) co_return ReportFailure("the answer holds no date");
  CountFrom(*utc);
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
