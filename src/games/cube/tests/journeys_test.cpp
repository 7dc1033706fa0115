#include <gtest/gtest.h>

#include "games/cube/tests/cube_bot.h"

namespace cube {
namespace {

using robot::GameName;

constexpr const char* END_EVENT = "game_k2048_end";

class CubeJourney : public testing::Test {
 protected:
  void Open(int playsBefore) {
    robot.StartAsVeteran(playsBefore);
    robot.OpenFreeGame(GameName::k2048);
    Begin();
  }

  void Begin() {
    robot.Wait(1);
    robot.Screenshot("cube-start");
    robot.Tap("Cube/Start/Close");
    robot.Wait(0.6f);
  }

  double Tokens() { return robot.Server().Wallet().zinto.ToDouble(); }
  int Score() { return robot.Find("Cube")->property("score").toInt(); }

  robot::Robot robot;
  Bot bot{robot};
};

TEST_F(CubeJourney, TheFirstPlayTeachesTheThrowTheMoneyAndAFreeBooster) {
  Open(0);
  const double tokens = Tokens();
  robot.Screenshot("cube-onboarding");
  robot.Tap("Onboarding/Close");
  robot.Tap("MoneyPanel/Close");
  robot.Wait(1);
  EXPECT_TRUE(robot.Sees(robot::Text("02:30")));
  robot.TapAt({540, 1300});
  robot.Wait(0.5f);
  EXPECT_EQ(Score(), 4);

  // Throwing blindly down one lane brings the pile to the lesson's border soonest.
  for (int turn = 0; turn < 60 && !robot.Sees("Lesson"); ++turn) {
    robot.TapAt({540, 1300});
    robot.Wait(1.2f);
  }
  robot.Wait(2);
  robot.Screenshot("cube-lesson");
  robot.Tap("Booster1");
  robot.Wait(1.5f);
  ASSERT_TRUE(bot.Waiting());
  EXPECT_EQ(*bot.Waiting()->face, "mergy");
  bot.Throw();
  EXPECT_EQ(Tokens(), tokens);
}

TEST_F(CubeJourney, ABoosterIsChargedWhenItIsUsedAndQuittingEndsTheRoundOnce) {
  Open(3);
  bot.Throw();
  const double tokens = Tokens();
  robot.Tap("Booster2");
  robot.Wait(1);
  robot.Screenshot("cube-bomb");
  robot.Tap("Booster1");
  robot.Wait(1);
  EXPECT_EQ(Tokens(), tokens);
  bot.Throw();
  EXPECT_LT(Tokens(), tokens);

  robot.Tap("Cube/Pause");
  robot.Tap("PausePanel/Exit");
  robot.Wait(5);
  EXPECT_EQ(robot.Events().Count(END_EVENT), 1);
}

TEST_F(CubeJourney, TimeRunsOutUnderThePausePanelAndBanksNothing) {
  robot.StartAsVeteran();
  robot.OpenTournament(GameName::k2048);
  Begin();
  EXPECT_FALSE(robot.Sees("Streak"));
  bot.Throw();
  robot.Wait(1);
  robot.Tap("Cube/Pause");
  const int score = Score();
  robot.Minimise(100);
  robot.Tap(REFUSE_REVIVE);
  robot.WaitFor("EndPanel");
  EXPECT_EQ(Score(), score);
  robot.Wait(6);
  EXPECT_FALSE(robot.IsInGame());
}

TEST_F(CubeJourney, APaidReviveAddsTimeOnce) {
  Open(3);
  bot.Throw();
  const double tokens = Tokens();
  robot.Minimise(100);
  robot.Tap("Revive/Tokens");
  robot.WaitFor(robot::Text("00:18"));
  EXPECT_EQ(Tokens(), tokens - 200);
  robot.WaitFor("EndPanel", 25);
  robot.Wait(5);
  EXPECT_EQ(robot.Events().Count(END_EVENT), 1);
}

TEST_F(CubeJourney, TheBotPlaysAWholeDuel) {
  robot.StartAsVeteran();
  robot.OpenDuel(GameName::k2048);
  Begin();
  for (int turn = 0; turn < 22; ++turn) bot.Throw();
  robot.Screenshot("cube-play");
  bot.PlayUntil("EndPanel");
  robot.Screenshot("cube-end");
  EXPECT_GT(Score(), 300);
  RecordProperty("score", Score());
  robot.Wait(4);
  robot.LeaveGameEnd();
}

}  // namespace
}  // namespace cube
