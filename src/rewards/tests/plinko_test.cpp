#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "rewards/common/currency.h"
#include "rewards/plinko/plinko_manager.h"
#include "tasks/game_task_manager.h"
#include "tests/robot/robot.h"

namespace rewards {
namespace {

TEST(Plinko, TenBallsLandWithTheTabsLockedAndOnlyATaskPays) {
  robot::Robot robot;
  robot.StartAsVeteran();
  auto* plinko = engine::Instantiate<PlinkoManager>("Rewards/PlinkoManagerView", engine::Layer::Hub);
  plinko->ActivatePanel();
  const auto before = Wallet();
  for (int drop = 0; drop < 11; ++drop) {
    robot.Tap("Plinko/Drop");
    robot.Wait(0.3f);
  }
  robot.Screenshot("plinko");
  robot.Tap("Plinko/TasksTab");
  EXPECT_TRUE(robot.Sees("Plinko/Board"));
  robot.WaitFor("Plinko/Close");
  EXPECT_EQ(*plinko->board->ballsLeft, 0);
  EXPECT_TRUE(Wallet() == before);

  robot.Server().CompleteTask(3);
  tasks::GameTaskManager::SetForceUpdateRequiredForStatuses();
  robot.Tap("Plinko/TasksTab");
  robot.Tap("Task3/Claim");
  robot.WaitFor("Task3/Tick");
  EXPECT_EQ(Wallet().JackPotDrawAmount, before.JackPotDrawAmount + 1);
}

}  // namespace
}  // namespace rewards
