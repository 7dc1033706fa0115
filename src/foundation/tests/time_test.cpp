/*
 * Checks the network-backed clock against a local world-time server, and the one-second tick
 * against game time. The server's clock can be shifted, and its answers held, forged or cut off,
 * while the rig moves device time and sleep. The outcome is mostly read as the clock's lead over
 * the device, where 0 means that both agree.
 */
#include <gtest/gtest.h>

#include <QScopeGuard>

#include "engine/time/clock.h"
#include "foundation/time/safe_date_time.h"
#include "foundation/time/time_counter.h"
#include "tests/robot/served_rig.h"

namespace foundation {
namespace {

using server::Fault;

constexpr char WORLD_TIME[] = "api/timezone/Etc/UTC/";
constexpr double DAY_SECONDS = 24 * 60 * 60;

// Rounded to whole seconds, so the moment between the two readings does not show.
qint64 SecondsAheadOfDevice() {
  return qRound64(static_cast<double>(engine::clock::UtcNow().msecsTo(SafeDateTime::UtcNow())) / 1000);
}

TEST(SafeDateTime, FollowsTheWorldTimeThroughSuspendOrElseTheDevice) {
  robot::ServedRig rig;
  rig.Server().ShiftClock(std::chrono::hours(30));
  rig.Start();
  const auto fetch = SafeDateTime::FetchDate();
  // The answer is not in yet, so the device's time is given.
  EXPECT_EQ(SecondsAheadOfDevice(), 0);
  rig.Await(fetch);
  rig.Minimise(90);
  EXPECT_EQ(SecondsAheadOfDevice(), 30 * 3600);

  // The first answer carries a readable date under status 500: the status must rule it out. The
  // others lack a date, hold an unreadable one or arrive damaged. The server is still 30 hours
  // ahead, so an accepted answer would show.
  for (const Fault& fault :
       {Fault::Answer(500, R"({"utc_datetime":"2030-01-01T00:00:00.0+00:00"})"), Fault::Answer(200, "{}"),
        Fault::Answer(200, R"({"utc_datetime":"noon"})"), Fault::Garble(), Fault::CutOff()}) {
    rig.Restart();
    rig.Server().Force(WORLD_TIME, fault);
    rig.Await(SafeDateTime::FetchDate());
    EXPECT_EQ(SecondsAheadOfDevice(), 0);
  }
}

// A cold start whose answer comes while the phone is locked: read before the sleep, handled after it.
TEST(SafeDateTime, DropsAnAnswerThatCameBackFromASleepAndAsksAgain) {
  robot::ServedRig rig;
  rig.Start();
  rig.Server().Force(WORLD_TIME, Fault::HoldAnswer());
  const auto fetch = SafeDateTime::FetchDate();
  rig.Step(3);
  rig.Server().Release();
  // The trip now lasts a day, far over the time-out. Placed at its middle, the old answer would
  // leave the clock 43200 s behind.
  rig.Minimise(DAY_SECONDS);
  rig.Await(fetch);
  EXPECT_EQ(SecondsAheadOfDevice(), 0);
  EXPECT_EQ(rig.Server().Requests(WORLD_TIME).size(), 2u);
}

// The server reads its clock somewhere between the question and the answer: as likely early as late.
TEST(SafeDateTime, PlacesTheServersTimeAtTheMiddleOfTheRoundTrip) {
  robot::ServedRig rig;
  rig.Start();
  // Held twice, before the server reads its clock and after. It reads at 3 s of a 6 s trip,
  // exactly the middle; counted from the arrival, the clock would be 3 s behind.
  Fault both = Fault::Hold();
  both.hold_answer = true;
  rig.Server().Force(WORLD_TIME, both);
  const auto fetch = SafeDateTime::FetchDate();
  rig.Wait(3);
  rig.Server().Release();
  rig.Wait(3);
  rig.Server().Release();
  rig.Await(fetch);
  EXPECT_EQ(SecondsAheadOfDevice(), 0);
  EXPECT_EQ(rig.Server().Requests(WORLD_TIME).size(), 1u);
}

// One that came within the time-out is kept, and a second call while the first is under way asks nothing more.
TEST(SafeDateTime, AsksOnceAtATime) {
  robot::ServedRig rig;
  rig.Server().ShiftClock(std::chrono::hours(2));
  rig.Start();
  const auto first = SafeDateTime::FetchDate();
  const auto second = SafeDateTime::FetchDate();
  rig.Await(second);
  EXPECT_FALSE(first.IsRunning());
  EXPECT_EQ(SecondsAheadOfDevice(), 2 * 3600);
  EXPECT_EQ(rig.Server().Requests(WORLD_TIME).size(), 1u);
}

TEST(SafeDateTime, IsNotMovedByAShiftOfTheLocalTime) {
  const auto setZone = [](const QByteArray& zone) {
    // A null value means that TZ was not set at all, which differs from set but empty.
    zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
    tzset();
  };
  const auto restore = qScopeGuard([&, zone = qgetenv("TZ")] { setZone(zone); });
  // In POSIX notation the sign is reversed: AAA-1 is one hour ahead of UTC and BBB-2 two. A clock
  // that used local time would show 3690 s below, not 90.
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
  // Ticks fall at 1, 2 and 3 s; the spare half second keeps the count off an edge, and the five
  // seconds at time scale 0 add none.
  EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace foundation
