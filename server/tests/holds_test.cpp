#include <gtest/gtest.h>

#include "engine/io/http.h"
#include "tests/robot/served_rig.h"

namespace server {
namespace {

constexpr char TIME[] = "api/timezone/Etc/UTC/";

// Holds as an app meets them, whose requests the rig sends one by one.
class Holds : public testing::Test {
 protected:
  Holds() { rig.Start(); }

  engine::Task<engine::http::Response> Ask() { return engine::http::Send({.url = rig.localAddress + '/' + TIME}); }

  robot::ServedRig rig;
};

// A hold stands for a stretch of time: released before any request came, it catches none that comes later.
TEST_F(Holds, EndAtTheirRelease) {
  struct Case {
    const char* forced;
    const char* released;
    bool isStillArmed;
  };
  const Case cases[] = {
      {"", "", false},
      {"GET api/timezone/Etc/UTC/", "/api/timezone/Etc/UTC/", false},
      {"api/timezone/Etc/UTC/", "wallet/", true},
  };
  for (const Case& c : cases) {
    for (const Fault& fault : {Fault::Hold(), Fault::HoldAnswer()}) {
      rig.Server().Force(c.forced, fault);
      rig.Server().Release(c.released);
      rig.Wait(20);
      const auto answer = Ask();
      rig.Step();
      EXPECT_EQ(rig.Server().HeldCount(), c.isStillArmed ? 1 : 0)
          << "forced on '" << c.forced << "', released on '" << c.released << "'";
      rig.Server().Release();
      EXPECT_EQ(rig.Await(answer).status, 200);
    }
  }
}

// The app's connections close with it: what the server held for it is carried out before the next run begins.
TEST_F(Holds, EndWithTheApp) {
  for (const Fault& fault : {Fault::Hold(), Fault::HoldAnswer()}) {
    rig.Server().Force("", fault);
    Ask();
    rig.Step();
    ASSERT_EQ(rig.Server().HeldCount(), 1);
    rig.Restart();
    EXPECT_EQ(rig.Server().HeldCount(), 0);
    EXPECT_EQ(rig.Server().Requests().back().status, 200);
    EXPECT_EQ(rig.Await(Ask()).status, 200);
  }

  // One that has caught nothing waits for the next run's first request.
  rig.Server().Force("", Fault::Hold());
  rig.Restart();
  const auto first = Ask();
  rig.Step();
  EXPECT_EQ(rig.Server().HeldCount(), 1);
  rig.Server().Release();
  EXPECT_EQ(rig.Await(first).status, 200);
}

// The log tells when an answer left, by which a watcher tells whether a request arrived while another was unanswered.
TEST_F(Holds, AHeldAnswerLeavesAtItsRelease) {
  rig.Server().Force(TIME, Fault::HoldAnswer());
  const auto held = Ask();
  rig.Step();
  EXPECT_EQ(rig.Await(Ask()).status, 200);
  const auto log = rig.Server().Requests();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].status, 200);
  EXPECT_EQ(log[0].answered_after, 0u);
  EXPECT_EQ(log[1].answered_after, log[1].number + 1);

  rig.Server().Release();
  EXPECT_EQ(rig.Await(held).status, 200);
  EXPECT_EQ(rig.Server().Requests()[0].answered_after, log[1].number + 1);
  EXPECT_EQ(rig.Server().RequestCount(), log[1].number + 1);
}

}  // namespace
}  // namespace server
