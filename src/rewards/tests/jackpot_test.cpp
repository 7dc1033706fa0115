#include <gtest/gtest.h>

#include "backend/api/zinto_client_api.h"
#include "overlays/onboarding/platform_on_boarding_manager.h"
#include "rewards/common/currency.h"
#include "rewards/jackpot/jackpot_manager.h"
#include "rewards/tests/popups.h"
#include "tasks/game_task_manager.h"
#include "tests/robot/robot.h"

namespace rewards {
namespace {

void FinishBingoTask(robot::Robot& robot) {
  robot.Server().CompleteTask(3);
  tasks::GameTaskManager::SetForceUpdateRequiredForStatuses();
}

void RefuseOnce(robot::Robot& robot, const robot::Target& button) {
  robot.Wait(1);
  robot.Server().Force("", server::Fault::Refuse(9999, 400));
  robot.Tap(button);
  DismissError(robot);
}

TEST(Jackpot, ATaskPaysTicketsThatAreDoubledAndDrawnAndRefusalsChangeNothing) {
  robot::Robot robot;
  robot.StartAsVeteran();
  robot.Restart();
  robot.WaitForHub();
  robot.Tap("BottomBar/Games");
  FinishBingoTask(robot);
  robot.Wait(1);
  robot.Screenshot("reward_icons");
  robot.Tap("JackpotIcon");
  robot.WaitFor("Task3/Claim");
  RefuseOnce(robot, "Task3/Claim");
  robot.Wait(1);
  robot.Screenshot("jackpot_tasks");
  robot.Tap("Task3/Claim");
  robot.Wait(2);
  robot.Screenshot("jackpot_claim");
  robot.Tap("ClaimOverlay/Double");
  robot.Tap("Jackpot/DrawTab");
  EXPECT_EQ(robot.TextOf("DrawPage/Tickets"), "x2");
  robot.Tap("DrawPage/Info");
  robot.Wait(1);
  robot.Screenshot("jackpot_balls");
  robot.Tap("CloseInfo");

  RefuseOnce(robot, "DrawPage/Spin");
  robot.Wait(1);
  robot.Screenshot("jackpot_draw");
  const auto before = Wallet();
  robot.Tap("DrawPage/Spin");
  robot.Wait(3.4f);
  robot.Screenshot("jackpot_reveal");
  const float shown = robot.TextOf("Reveal/Prize").section(' ', 0, 0).toFloat();
  EXPECT_NEAR(Wallet().Zinto - before.Zinto + Wallet().SoftDollar - before.SoftDollar, shown, 1e-4);
  robot.Tap("Reveal/Collect");
  robot.WaitUntilGone("Reveal");
  EXPECT_EQ(robot.TextOf("DrawPage/Tickets"), "x1");
  robot.Tap("Jackpot/Close");
  robot.WaitUntilGone("Jackpot");
}

TEST(Jackpot, ThreeHighlightsLeadANewcomerToTheFirstDraw) {
  using OnBoarding = overlays::PlatformOnBoardingManager;
  robot::Robot robot;
  robot.Start();
  robot.WaitFor("OnBoarding/Info", 60);
  robot.Wait(1);
  FinishBingoTask(robot);
  JackpotManager::Instance()->ActivateCanvas();
  for (const char* highlighted : {"Jackpot/TasksTab", "Task3/Claim", "DrawPage/Spin"}) {
    robot.WaitFor(highlighted);
    robot.WaitFor("OnBoarding/Info");
    robot.Tap(highlighted);
  }
  robot.Tap("Reveal/Collect");
  EXPECT_TRUE(OnBoarding::IsOnBoardingDone(foundation::OnBoardingType::JackpotDraw));
}

}  // namespace
}  // namespace rewards
