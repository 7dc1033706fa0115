#pragma once

#include <optional>
#include <vector>

#include "engine/time/routine.h"
#include "foundation/enums.h"
#include "tasks/bound_tasks.h"

namespace tasks {

// The backend defines the tasks, counts progress and pays; this reads, caches and reports. What is cached is answered
// at once. Missing data (no user, a failed fetch) is answered with nothing or false, never with an error. For a
// callback, use Then on the result.
class GameTaskManager {
 public:
  // Call once, before the sign-in.
  static void Install();
  static bool IsInitialized() { return true; }

  // Fetched once in a run, and in the backend's order.
  static engine::Task<std::optional<GameTasks>> GetGameTasks();
  static engine::Task<std::optional<GameTasks>> GetGameTasks(LiveEventType liveEventType);
  static engine::Task<std::optional<GameTasks>> GetGameTasks(std::vector<LiveEventType> liveEventTypes);
  static engine::Task<std::optional<GameTask>> GetGameTask(TaskType taskType);
  // Never fetches.
  static std::optional<GameTask> FindTaskById(int taskId);
  // NO_TASK when there is none.
  static engine::Task<int> FindFirstTaskId(TaskType taskType, foundation::GameName gameName);
  // Only NO_TASK when the list is missing.
  static engine::Task<std::vector<int>> FindAllByTaskTypeAndGameName(TaskType taskType, foundation::GameName gameName);
  static engine::Task<int> FindCampaignTaskCount(int campaignId);
  static constexpr int NO_TASK = -1;

  // Kept for ten minutes, unless an update is forced.
  static engine::Task<std::optional<UserTaskStatuses>> GetUserTaskStatus();
  static engine::Task<> WaitUntilFetched();
  static bool IsForceUpdateRequiredForStatuses();
  static void SetForceUpdateRequiredForStatuses(bool isRequired = true);
  // Statuses are handed out as copies: this puts a changed one back, until the next fetch.
  static void StoreStatus(const UserTaskStatus& status);

  // In TaskOrder, without the tasks that are still hidden.
  static engine::Task<std::optional<BoundTasks>> GetTasksWithStatuses(LiveEventType liveEventType);
  static engine::Task<std::optional<BoundTasks>> GetTasksWithStatuses(std::vector<LiveEventType> liveEventTypes);

  // Done means claimed.
  static engine::Task<bool> IsTaskDone(int taskId);
  // Both are true for a claimed task too. The second never fetches the task list.
  static engine::Task<bool> IsTaskClaimable(int taskId);
  static engine::Task<bool> IsTaskClaimedOrClaimable(int taskId);

  static engine::Task<bool> IsCampaignTaskActive(TaskType taskType);
  static engine::Task<bool> IsAnyTaskClaimedOfCampaign(int campaignId);
  static engine::Task<bool> IsAnyTaskClaimableOfCampaign(int campaignId);
  static engine::Task<bool> IsAllTasksClaimedOfCampaign(int campaignId);
  static engine::Task<std::optional<CampaignProgress>> FindCampaignProgress(int campaignId);

  static engine::Task<bool> IsFirstC2ATaskClaimed();
  static engine::Task<bool> IsAnyC2ATaskClaimable();
  static engine::Task<bool> IsAllC2ATasksDone();
  static engine::Task<bool> IsC2ATradeTaskReadyToDirect();

  // At the opening of a game.
  static void UpdateTaskProgress(foundation::GameName gameName, foundation::GameType gameType);
  static void UpdateTaskProgress(foundation::GameName gameName, TaskType taskType);
  static engine::Task<> UpdatePlayAnyFreeGameTask();
};

}  // namespace tasks
