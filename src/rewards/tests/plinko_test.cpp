/*
 * Plays the Plinko window through the robot and checks what it shares with the jackpot: dropped
 * balls count as jackpot draw events, a claimed task pays a jackpot ticket, and the countdown runs
 * to the jackpot's end. Each test starts its own robot and enters through OpenPlinko, which hands
 * back the manager so that the board can be read directly.
 */
#include <gtest/gtest.h>

#include "engine/scene/items.h"
#include "engine/scene/stage.h"
#include "rewards/common/currency.h"
#include "rewards/common/reward_icon.h"
#include "rewards/jackpot/jackpot_manager.h"
#include "rewards/jackpot/jackpot_tasks.h"
#include "rewards/plinko/plinko_manager.h"
#include "rewards/tests/popups.h"
#include "tasks/game_task_manager.h"
#include "tasks/live_event_manager.h"
#include "tests/robot/robot.h"

namespace rewards {
namespace {

template <class T>
T* Below(const QString& name) {
  for (T* item : engine::FindBelow<T>(engine::LayerItem(engine::Layer::Hub))) {
    if (item->objectName() == name) return item;
  }
  return nullptr;
}

// Only a test shows the icon.
PlinkoManager* OpenPlinko(robot::Robot& robot) {
  // The icon sits in a hidden parent, so the slot has to be shown before the robot can tap it.
  QQuickItem* slot = Below<RewardIcon>("PlinkoIcon")->parentItem();
  EXPECT_FALSE(slot->isVisible());
  slot->setVisible(true);
  robot.Tap("PlinkoIcon");
  robot.WaitFor("Plinko/Drop");
  return Below<PlinkoManager>("Plinko");
}

TEST(Plinko, TenBallsLandWithTheTabsLockedAndOnlyATaskPays) {
  robot::Robot robot;
  robot.StartAsVeteran();
  PlinkoManager* plinko = OpenPlinko(robot);
  EXPECT_EQ(robot.Events().Count("pltf_jackpot_icon"), 1);
  const auto before = Wallet();
  // Eleven taps for ten balls: the last finds none left and only logs, so the draw event counts
  // 10, not 11.
  for (int drop = 0; drop < 11; ++drop) {
    robot.Tap("Plinko/Drop");
    robot.Wait(0.3f);
  }
  EXPECT_TRUE(robot.HasLogged("There is no ball left to drop"));
  robot.Screenshot("plinko");
  robot.Tap("Plinko/TasksTab");
  EXPECT_TRUE(robot.Sees("Plinko/Board"));
  robot.WaitFor("Plinko/Close");
  EXPECT_EQ(*plinko->board->ballsLeft, 0);
  EXPECT_EQ(robot.Events().Count("pltf_jackpot_draw"), 10);
  EXPECT_TRUE(Wallet() == before);

  robot.Server().CompleteTask(3);
  tasks::GameTaskManager::SetForceUpdateRequiredForStatuses();
  robot.Tap("Plinko/TasksTab");
  // The refusal is spent on the first claim, so the tick must be missing after that one and appear
  // after the second.
  robot.Server().Force("PUT task/claim/", server::Fault::Refuse(9999, 400));
  robot.Tap("Task3/Claim");
  DismissError(robot);
  EXPECT_FALSE(robot.Sees("Task3/Tick"));
  robot.Tap("Task3/Claim");
  robot.WaitFor("Task3/Tick");
  robot.Screenshot("plinko_tasks");
  EXPECT_EQ(Wallet().JackPotDrawAmount, before.JackPotDrawAmount + 1);
  robot.Tap("Plinko/Close");
  robot.WaitUntilGone("Plinko");
}

TEST(Plinko, InScoreTestingABallVanishesAndItsBoxCountsIt) {
  robot::Robot robot;
  robot.StartAsVeteran();
  PlinkoManager* plinko = OpenPlinko(robot);
  plinko->board->setProperty("isScoreTesting", true);
  robot.Tap("Plinko/Drop");
  robot.WaitFor(robot::Text("+ 1"));
  EXPECT_EQ(plinko->board->ballsParent->childItems().size(), 0);
}

TEST(Plinko, ItsCountdownStopsAtTheEventsEndAndOnlyTheJackpotsOwnEndsIt) {
  robot::Robot robot;
  robot.StartAsVeteran();
  OpenPlinko(robot);
  robot.Tap("Plinko/TasksTab");
  robot.WaitFor("Plinko/Task3");
  // Five seconds past the end the timer rests at zero, yet the event still counts as active.
  robot.Clock().Advance(static_cast<double>(JackpotSecondsLeft() + 5));
  robot.Wait(2);
  EXPECT_EQ(robot.TextOf("Plinko/Timer"), "00:00:00");
  EXPECT_TRUE(tasks::LiveEventManager::IsJackpotEventActive());
  robot.Tap("Plinko/Close");
  robot.WaitUntilGone("Plinko");

  // The first opening after the end shows the window, which closes by itself and ends the event;
  // the next opening shows nothing.
  JackpotManager::Instance()->ActivateCanvas();
  robot.WaitFor("Jackpot");
  robot.WaitUntilGone("Jackpot");
  EXPECT_FALSE(tasks::LiveEventManager::IsJackpotEventActive());
  JackpotManager::Instance()->ActivateCanvas();
  robot.Wait(1);
  EXPECT_FALSE(robot.Sees("Jackpot"));
}

}  // namespace
}  // namespace rewards
