/*
 * Walks the daily calendar and then the jackpot in Turkish, taking a screenshot of each view. The
 * language is switched once at the start, and both windows are opened afterwards in the same
 * session.
 */
#include <gtest/gtest.h>

#include "engine/text/terms.h"
#include "foundation/language/language_manager.h"
#include "rewards/daily/daily_rewards_manager.h"
#include "rewards/jackpot/jackpot_manager.h"
#include "tasks/game_task_manager.h"
#include "tests/robot/robot.h"

namespace rewards {
namespace {

TEST(Rewards, TheCalendarAndTheJackpotReadInTurkish) {
  robot::Robot robot;
  robot.StartAsVeteran();
  engine::terms::SetLanguage("Turkish");
  // Setting the language and announcing it are separate steps; listeners hear of the change only
  // through this event.
  foundation::LanguageManager::OnLanguageChanged.Raise();
  // The server's day is set before Initialize, which is awaited before the calendar is asked to
  // open.
  robot.Server().SetCalendarDay(6);
  robot.Await(DailyRewardsManager::Initialize());
  DailyRewardsManager::OnDailyRewardActivateRequested.Raise();
  robot.WaitFor("DailyRewards/Claim");
  robot.Wait(1.1f);
  robot.Screenshot("daily_calendar-tr");
  robot.Tap("DailyRewards/Claim");
  robot.WaitFor("Bonus");
  robot.Wait(1.5f);
  // A day of two kinds offers no bonus.
  EXPECT_FALSE(robot.Sees("Bonus/Ad"));
  robot.Screenshot("daily_bonus-tr");
  robot.Tap("DailyRewards/Close");
  robot.WaitUntilGone("DailyRewards");

  robot.Server().CompleteTask(3);
  tasks::GameTaskManager::SetForceUpdateRequiredForStatuses();
  JackpotManager::Instance()->ActivateCanvas();
  robot.Tap("Task3/Claim");
  robot.Wait(1.5f);
  robot.Screenshot("jackpot_claim-tr");
  robot.Tap("ClaimOverlay/Continue");
  // The overlay must be gone before the next shot, or it could still cover the task list.
  robot.WaitUntilGone("ClaimOverlay");
  robot.Screenshot("jackpot_tasks-tr");
  robot.Tap("Jackpot/DrawTab");
  robot.Wait(1);
  robot.Screenshot("jackpot_draw-tr");
  robot.Tap("DrawPage/Info");
  robot.Wait(1);
  robot.Screenshot("jackpot_balls-tr");
}

}  // namespace
}  // namespace rewards
