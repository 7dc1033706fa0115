#pragma once

#include <optional>
#include <vector>

#include "backend/api/models/tasks.h"

namespace tasks {

using backend::GameTask;
using backend::LiveEventType;
using backend::TaskType;
using backend::UserTaskStatus;

using GameTasks = std::vector<GameTask>;
using UserTaskStatuses = std::vector<UserTaskStatus>;

struct BoundTask {
  GameTask task;
  std::optional<UserTaskStatus> status;  // none until the user has started it

  bool IsCompleted() const { return status && status->TaskProgress >= task.CompletionCount; }
  bool IsClaimed() const { return status && status->IsTaskClaimed; }
  bool IsClaimable() const { return IsCompleted() && !IsClaimed(); }
};
using BoundTasks = std::vector<BoundTask>;

struct CampaignProgress {
  int claimed = 0;
  int total = 0;
};

std::optional<UserTaskStatus> FindStatus(const UserTaskStatuses& statuses, int taskId);
BoundTasks BindTasksWithStatuses(const GameTasks& gameTasks, const UserTaskStatuses& statuses);
// A task that waits for another is hidden for as long as that one is listed and has no status.
void RemoveHiddenDependentTasks(BoundTasks& bound);

}  // namespace tasks
