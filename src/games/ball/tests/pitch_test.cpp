#include "games/ball/rules/pitch.h"

#include <gtest/gtest.h>

#include "engine/time/clock.h"
#include "tests/robot/rig.h"

namespace ball {
namespace {

class PitchTest : public testing::Test {
 protected:
  PitchTest() {
    rig.Start();
    engine::clock::SetFixedStep(0.007f);
    pitch = new Pitch(TableData::Authored(), ScoreValues{}, random, engine::App());
    pitch->PrepareGame();
  }
  ~PitchTest() override { engine::clock::SetFixedStep(engine::clock::DEFAULT_FIXED_STEP); }

  robot::Rig rig;
  engine::Random random{7};
  Pitch* pitch;
};

TEST_F(PitchTest, AShotLeavesTheKeeperAndComesBack) {
  pitch->StartGame();
  pitch->MainBall().Push({0, 1});
  rig.Wait(0.3f);
  EXPECT_GT(pitch->MainBall().Position().y(), -1.5f);
}

}  // namespace
}  // namespace ball
