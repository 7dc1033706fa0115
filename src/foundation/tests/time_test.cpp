#include <gtest/gtest.h>

#include <QScopeGuard>

#include "engine/time/clock.h"
#include "foundation/time/safe_date_time.h"
#include "foundation/time/time_counter.h"
#include "tests/robot/served_rig.h"

namespace foundation {
namespace {

using server::Fault;

qint64 SecondsAheadOfDevice() {
  return qRound64(static_cast<double>(engine::clock::UtcNow().msecsTo(SafeDateTime::UtcNow())) / 1000);
}

TEST(SafeDateTime, FollowsTheWorldTimeThroughSuspendOrElseTheDevice) {
  robot::ServedRig rig;
  rig.Server().ShiftClock(std::chrono::hours(30));
  rig.Start();
  const auto fetch = SafeDateTime::FetchDate();
  EXPECT_EQ(SecondsAheadOfDevice(), 0);
  rig.Await(fetch);
  rig.Minimise(90);
  EXPECT_EQ(SecondsAheadOfDevice(), 30 * 3600);

  for (const Fault& fault :
       {Fault::Answer(500, R"({"utc_datetime":"2030-01-01T00:00:00.0+00:00"})"), Fault::Answer(200, "{}"),
        Fault::Answer(200, R"({"utc_datetime":"noon"})"), Fault::Garble(), Fault::CutOff()}) {
    rig.Restart();
    rig.Server().Force("api/timezone/Etc/UTC/", fault);
    rig.Await(SafeDateTime::FetchDate());
    EXPECT_EQ(SecondsAheadOfDevice(), 0);
  }
}

TEST(SafeDateTime, IsNotMovedByAShiftOfTheLocalTime) {
  const auto setZone = [](const QByteArray& zone) {
    zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
    tzset();
  };
  const auto restore = qScopeGuard([&, zone = qgetenv("TZ")] { setZone(zone); });
  setZone("AAA-1");
  robot::Rig rig;
  rig.Start();
  const QDateTime start = SafeDateTime::UtcNow();
  setZone("BBB-2");
  rig.Clock().Advance(90);
  EXPECT_EQ(start.secsTo(SafeDateTime::UtcNow()), 90);
  EXPECT_EQ(SafeDateTime::RealTimeSinceStartup(), 90'000);
}

TEST(TimeCounter, TicksEachSecondOfGameTime) {
  robot::Rig rig;
  QQuickItem* host = rig.Show("Item {}");
  int ticks = 0;
  TimeCounterProvider::OnCounterInvoked.Listen(host, [&] { ++ticks; });
  TimeCounterProvider::Initialize(host);
  rig.Wait(3.5f);
  engine::clock::SetTimeScale(0);
  rig.Wait(5);
  EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace foundation
