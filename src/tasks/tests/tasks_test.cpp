/*
 * Runs the task and live event managers against a test server and a clock that the tests move.
 * TaskRig installs the task manager, sets the user's jackpot period and counts requests by route.
 * The tests cover the hiding of tasks, the sharing and ageing of the two caches, the queries along
 * a task's life, the reports sent when a game opens, and the choice between the user's own jackpot
 * period and the common one.
 */
#include <gmock/gmock.h>

#include "backend/tests/api_rig.h"
#include "engine/time/clock.h"
#include "tasks/game_task_manager.h"
#include "tasks/live_event_manager.h"

namespace tasks {
namespace {

using foundation::GameName;
using foundation::GameType;
using server::Fault;
using testing::ElementsAre;
using Tasks = GameTaskManager;

constexpr char TASK_LIST[] = "task/all/";
constexpr char STATUSES[] = "GET task/status/";
// The same path as STATUSES: only the verb tells a report from a fetch.
constexpr char REPORT[] = "PUT task/status/";
// The front of the C2A chain, which runs from 21 to 25.
constexpr int FIRST_GAME_TASK = 21;

struct TaskRig : backend::ApiRig {
  TaskRig() { Tasks::Install(); }

  std::size_t Count(const char* route) { return Server().Requests(route).size(); }

  // The user's own jackpot period ends that many seconds from now.
  void SetOwnPeriod(int seconds) {
    // Replaces the user's whole list by this one period. With 0 seconds it has ended by the time
    // Initialize looks, so the common event decides.
    backend::Api::StaticClient()->LiveEventStatuses = {
        {backend::LiveEventStatus{LiveEventType::Jackpot, engine::clock::UtcNow().addSecs(seconds)}}};
    Await(LiveEventManager::Initialize());
  }

  // How many reports the opening of a game sends.
  std::size_t Open(GameType type) {
    // Earlier requests are dropped, so the count covers this opening alone. UpdateTaskProgress
    // returns nothing to await, hence the step, which gives the reports time to go out.
    Server().ClearRequests();
    Tasks::UpdateTaskProgress(GameName::bingo, type);
    Step(20);
    return Count(REPORT);
  }
};

std::vector<int> Ids(const BoundTasks& bound) {
  std::vector<int> ids;
  for (const BoundTask& entry : bound) ids.push_back(entry.task.Id);
  return ids;
}

TEST(BoundTasks, ATaskIsHiddenOnlyWhileItsListedDependencyHasNoStatus) {
  const auto after = [](int id, int dependency) {
    return GameTask{.Id = id, .DependentTaskId = dependency, .IsHideUntilDependentClaimable = true};
  };
  // 2 goes, because 1 is listed without a status. 3 stays although 2 has no status either, as 2 is
  // no longer listed. 5 stays because 4 has a status, 6 because 99 is not in the list, and 7
  // because it does not ask to be hidden. The status of 50 has no task and adds no entry.
  BoundTasks bound = BindTasksWithStatuses(
      {{.Id = 1}, after(2, 1), after(3, 2), {.Id = 4}, after(5, 4), after(6, 99), {.Id = 7, .DependentTaskId = 1}},
      {{.TaskId = 4}, {.TaskId = 50}});
  RemoveHiddenDependentTasks(bound);
  EXPECT_THAT(Ids(bound), ElementsAre(1, 3, 4, 5, 6, 7));
}

TEST(GameTaskManager, CallersShareOneFetchAndAFailureIsNotKept) {
  TaskRig rig;
  EXPECT_FALSE(rig.Await(Tasks::GetUserTaskStatus()));
  rig.SignIn();

  rig.Server().Force(TASK_LIST, Fault::Garble());
  // Not awaited yet, so that the next query joins the fetch under way. Both then get the one
  // garbled answer, and a single request is counted.
  const auto id = Tasks::FindFirstTaskId(TaskType::AnyFreeGame, GameName::none);
  EXPECT_FALSE(rig.Await(Tasks::IsAllC2ATasksDone()));
  EXPECT_EQ(rig.Await(id), Tasks::NO_TASK);
  EXPECT_FALSE(Tasks::FindTaskById(FIRST_GAME_TASK));
  EXPECT_EQ(rig.Count(TASK_LIST), 1u);

  // Left running on purpose: the C2A query after it has to share its fetches.
  Tasks::GetTasksWithStatuses(LiveEventType::Jackpot);
  EXPECT_THAT(Ids(rig.Await(Tasks::GetTasksWithStatuses(LiveEventType::C2ATasks)).value()),
              ElementsAre(21, 22, 23, 24, 25));
  // Both caches are filled by now, so the query ends without waiting.
  EXPECT_FALSE(Tasks::GetTasksWithStatuses(LiveEventType::Campaigns).IsRunning());
  EXPECT_EQ(rig.Count(TASK_LIST), 2u);
  // Only one, since GetTasksWithStatuses gives up on a missing list before it asks for statuses.
  EXPECT_EQ(rig.Count(STATUSES), 1u);
}

TEST(GameTaskManager, StatusesLastTenMinutesUnlessSomethingChanged) {
  TaskRig rig;
  rig.SignIn();
  const auto fetches = [&] {
    rig.Server().ClearRequests();
    rig.Await(Tasks::GetUserTaskStatus());
    return rig.Count(STATUSES) == 1;
  };
  EXPECT_TRUE(fetches());
  // Just under the 600 seconds that statuses are kept; the next 0.2 lead past them.
  rig.Clock().Advance(599.9);
  EXPECT_FALSE(fetches());
  rig.Clock().Advance(0.2);

  // A claim while the fetch is under way, and then a fetch that fails.
  const auto underWay = Tasks::GetUserTaskStatus();
  EXPECT_TRUE(underWay.IsRunning());
  // The fetch under way may not clear this mark when it ends, and neither may the failed one after
  // it. Only the next good fetch does, so the last call is answered from the cache.
  Tasks::SetForceUpdateRequiredForStatuses();
  rig.Await(underWay);
  rig.Server().Force(STATUSES, Fault::Garble());
  EXPECT_FALSE(rig.Await(Tasks::GetUserTaskStatus()));
  EXPECT_TRUE(fetches());
  EXPECT_FALSE(fetches());
}

TEST(GameTaskManager, QueriesFollowATaskFromItsFirstGameToItsClaim) {
  TaskRig rig;
  rig.SignIn();
  EXPECT_FALSE(rig.Await(Tasks::IsAnyC2ATaskClaimable()));
  EXPECT_TRUE(rig.Await(Tasks::IsC2ATradeTaskReadyToDirect()));

  rig.Open(GameType::Free);
  EXPECT_TRUE(rig.Await(Tasks::IsAnyC2ATaskClaimable()));
  EXPECT_FALSE(rig.Await(Tasks::IsFirstC2ATaskClaimed()));

  // Plays the claim without the server: the changed status goes straight into the cache.
  Tasks::StoreStatus({.TaskId = FIRST_GAME_TASK, .TaskProgress = 1, .IsTaskClaimed = true});
  EXPECT_TRUE(rig.Await(Tasks::IsFirstC2ATaskClaimed()));
  EXPECT_TRUE(rig.Await(Tasks::IsTaskDone(FIRST_GAME_TASK)));
  // Still true after the claim, because IsTaskClaimable asks whether the task is completed.
  EXPECT_TRUE(rig.Await(Tasks::IsTaskClaimable(FIRST_GAME_TASK)));
  EXPECT_FALSE(rig.Await(Tasks::IsAllC2ATasksDone()));

  const int club = 4;
  rig.Server().CompleteTask(402);
  // The server's change would stay unseen for up to ten minutes without this.
  Tasks::SetForceUpdateRequiredForStatuses();
  EXPECT_TRUE(rig.Await(Tasks::IsAnyTaskClaimableOfCampaign(club)));
  EXPECT_FALSE(rig.Await(Tasks::IsAnyTaskClaimedOfCampaign(club)));
  EXPECT_EQ(rig.Await(Tasks::FindCampaignProgress(club)).value().total, 3);
  EXPECT_FALSE(rig.Await(Tasks::IsAllTasksClaimedOfCampaign(club)));
  // No task belongs to this campaign, and a check of all of none is true.
  EXPECT_TRUE(rig.Await(Tasks::IsAllTasksClaimedOfCampaign(9999)));
}

TEST(GameTaskManager, OnlyTheFirstGameIsReportedWhileNoJackpotRuns) {
  TaskRig rig;
  rig.SignIn();
  rig.SetOwnPeriod(0);
  // With the own period over, the common event has switched the jackpot on, so it is ended by
  // hand.
  LiveEventManager::OnJackpotTaskEnd();
  EXPECT_EQ(rig.Open(GameType::Tournament), 0u);
  EXPECT_EQ(rig.Open(GameType::Free), 1u);
  EXPECT_EQ(rig.Open(GameType::Free), 0u);

  rig.SetOwnPeriod(3600);
  EXPECT_EQ(rig.Open(GameType::Duel), 0u);
  // The first-game task was reported above, so this report is due to the jackpot. It also makes a
  // tournament count, which sent nothing before.
  EXPECT_EQ(rig.Open(GameType::Free), 1u);
  EXPECT_EQ(rig.Open(GameType::Tournament), 1u);
  EXPECT_TRUE(rig.Await(Tasks::IsTaskClaimable(3)));  // the jackpot's bingo task
}

TEST(LiveEventManager, TheUsersOwnPeriodComesBeforeTheCommonEvent) {
  TaskRig rig;
  // Without a list of statuses SetJackpotEvent stops early: the common event is not tried and the
  // user does not count as onboarded.
  rig.SignIn().LiveEventStatuses.reset();
  const auto state = [] {
    return std::pair(LiveEventManager::IsJackpotEventActive(), LiveEventManager::IsUserOnboardedForJackpot());
  };
  rig.Await(LiveEventManager::Initialize());
  EXPECT_EQ(state(), std::pair(false, false));

  const QDateTime ownEnd = engine::clock::UtcNow().addSecs(77);
  rig.SetOwnPeriod(77);
  EXPECT_EQ(state(), std::pair(true, false));
  EXPECT_EQ(LiveEventManager::JackpotEndsAt(), ownEnd);

  rig.SetOwnPeriod(0);
  // The own period is over, so the common event takes its place and supplies the end.
  EXPECT_EQ(state(), std::pair(true, true));
  EXPECT_EQ(LiveEventManager::JackpotEndsAt(),
            rig.Await(LiveEventManager::GetLiveEvent(LiveEventType::Jackpot)).value().EndsAt);

  rig.Server().EditSeed("live_events", [](nlohmann::json& events) { events[0]["is_active"] = false; });
  LiveEventManager::ResetLiveEvents();
  // ResetLiveEvents cannot be awaited, so the step lets the new fetch finish. Onboarding outlasts
  // the end of the event.
  rig.Step(5);
  EXPECT_EQ(state(), std::pair(false, true));
}

}  // namespace
}  // namespace tasks
