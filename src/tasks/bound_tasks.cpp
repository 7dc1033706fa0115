/*
 * Pairs each game task with the user's status for it, if there is one, and then drops the tasks
 * that still wait for another.
 */
#include "tasks/bound_tasks.h"

#include <algorithm>

namespace tasks {

std::optional<UserTaskStatus> FindStatus(const UserTaskStatuses& statuses, int taskId) {
  const auto found = std::ranges::find(statuses, taskId, &UserTaskStatus::TaskId);
  return found == statuses.end() ? std::nullopt : std::optional(*found);
}

BoundTasks BindTasksWithStatuses(const GameTasks& gameTasks, const UserTaskStatuses& statuses) {
  BoundTasks bound;
  for (const GameTask& task : gameTasks) bound.push_back({task, FindStatus(statuses, task.Id)});
  return bound;
}

void RemoveHiddenDependentTasks(BoundTasks& bound) {
  // One by one, because a task whose dependency has just been removed is shown.
  for (auto entry = bound.begin(); entry != bound.end();) {
    // The order of the list counts. Say 2 waits for 1, 3 waits for 2 and none has a status: listed
    // as 1, 2, 3 only 2 goes, but as 3, 2, 1 both 3 and 2 go.
    const bool isHidden =
        entry->task.IsHideUntilDependentClaimable && std::ranges::any_of(bound, [&](const BoundTask& other) {
          return other.task.Id == entry->task.DependentTaskId && !other.status;
        });
    entry = isHidden ? bound.erase(entry) : entry + 1;
  }
}

}  // namespace tasks
