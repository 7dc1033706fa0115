#include <gtest/gtest.h>

#include "games/ball/game_manager.h"
#include "tests/robot/robot.h"

namespace ball {
namespace {

using robot::GameName;

class BallJourney : public testing::Test {
 protected:
  GameManager* Game() { return qobject_cast<GameManager*>(robot.Find("Ball")); }
  int Score() { return Game()->property("score").toInt(); }

  robot::Robot robot;
};

TEST_F(BallJourney, Look) {
  robot.StartAsVeteran();
  robot.OpenFreeGame(GameName::bolvo);
  robot.Wait(1.5f);
  robot.Screenshot("ball-start");
  robot.TapAt({540, 1200});
  robot.Wait(0.6f);
  robot.Screenshot("ball-shot");
  for (int i = 0; i < 20; ++i) {
    robot.Press({300, 1500});
    robot.Wait(0.15f);
    robot.Release();
    robot.Wait(0.4f);
  }
  robot.Screenshot("ball-play");
  RecordProperty("score", Score());
}

}  // namespace
}  // namespace ball
