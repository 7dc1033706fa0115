// What GameTaskManager works out from its two caches.

#include <algorithm>

#include "tasks/game_task_manager.h"

namespace tasks {
namespace {

using engine::Task;
using foundation::GameName;

BoundTasks OfCampaign(BoundTasks bound, int campaignId) {
  // The list came by value, so the caller's stays whole. The order is kept, and an unknown
  // campaign leaves an empty list.
  std::erase_if(bound, [&](const BoundTask& entry) { return entry.task.CampaignId != campaignId; });
  return bound;
}

bool IsCompleted(const std::optional<GameTask>& task, const std::optional<UserTaskStatuses>& statuses) {
  return task && statuses && BoundTask{*task, FindStatus(*statuses, task->Id)}.IsCompleted();
}

}  // namespace

Task<std::optional<GameTasks>> GameTaskManager::GetGameTasks(LiveEventType liveEventType) {
  return GetGameTasks(std::vector{liveEventType});
}

Task<std::optional<GameTasks>> GameTaskManager::GetGameTasks(std::vector<LiveEventType> liveEventTypes) {
  // The erasing below works on this call's own list and keeps the backend's order. With no event
  // types given, no task is left.
  auto list = co_await GetGameTasks();
  if (list)
    std::erase_if(*list, [&](const GameTask& task) { return !std::ranges::count(liveEventTypes, task.LiveEventId); });
  co_return list;
}

Task<std::optional<GameTask>> GameTaskManager::GetGameTask(TaskType taskType) {
  const GameTasks list = (co_await GetGameTasks()).value_or(GameTasks{});
  // The first of that type in the backend's order. A missing list and a missing type give the same
  // empty answer.
  const auto found = std::ranges::find(list, taskType, &GameTask::TaskType);
  co_return found == list.end() ? std::nullopt : std::optional(*found);
}

Task<int> GameTaskManager::FindFirstTaskId(TaskType taskType, GameName gameName) {
  const auto ids = co_await FindAllByTaskTypeAndGameName(taskType, gameName);
  // A missing list arrives here as a single NO_TASK, so the front is right in that case too.
  co_return ids.empty() ? NO_TASK : ids.front();
}

Task<std::vector<int>> GameTaskManager::FindAllByTaskTypeAndGameName(TaskType taskType, GameName gameName) {
  const auto list = co_await GetGameTasks();
  // Lets a caller tell a missing list from one without a match, which gives an empty vector.
  if (!list) co_return std::vector{NO_TASK};
  std::vector<int> ids;
  for (const GameTask& task : *list) {
    if (task.TaskType == taskType && task.TaskGameName == gameName) ids.push_back(task.Id);
  }
  co_return ids;
}

Task<int> GameTaskManager::FindCampaignTaskCount(int campaignId) {
  const auto list = co_await GetGameTasks(LiveEventType::Campaigns);
  // Counts in the unfiltered list, hidden tasks included, so it can exceed the total of
  // FindCampaignProgress. It is 0 for a missing list as well.
  co_return list ? static_cast<int>(std::ranges::count(*list, campaignId, &GameTask::CampaignId)) : 0;
}

Task<std::optional<BoundTasks>> GameTaskManager::GetTasksWithStatuses(LiveEventType liveEventType) {
  return GetTasksWithStatuses(std::vector{liveEventType});
}

Task<std::optional<BoundTasks>> GameTaskManager::GetTasksWithStatuses(std::vector<LiveEventType> liveEventTypes) {
  auto list = co_await GetGameTasks(liveEventTypes);
  if (!list) co_return std::nullopt;
  // Stable, so tasks of equal TaskOrder stay in the backend's order. IsFirstC2ATaskClaimed relies
  // on the sorting, since it reads the front.
  std::ranges::stable_sort(*list, {}, &GameTask::TaskOrder);

  const auto statuses = co_await GetUserTaskStatus();
  if (!statuses) co_return std::nullopt;
  BoundTasks bound = BindTasksWithStatuses(*list, *statuses);
  // A task is hidden only for a dependency in this same list. One that belongs to an event not
  // asked for hides nothing, so the answer can differ with the event types passed.
  RemoveHiddenDependentTasks(bound);
  co_return bound;
}

Task<bool> GameTaskManager::IsTaskDone(int taskId) {
  const auto statuses = co_await GetUserTaskStatus();
  // A task without a status has not been claimed, and so is not done.
  const auto status = statuses ? FindStatus(*statuses, taskId) : std::nullopt;
  co_return status && status->IsTaskClaimed;
}

Task<bool> GameTaskManager::IsTaskClaimable(int taskId) {
  // Only the wait matters: FindTaskById below reads the cache and never fetches.
  co_await GetGameTasks();
  co_return co_await IsTaskClaimedOrClaimable(taskId);
}

Task<bool> GameTaskManager::IsTaskClaimedOrClaimable(int taskId) {
  const auto statuses = co_await GetUserTaskStatus();
  // The task is looked up after the wait for the statuses. While no task list is held the answer
  // is false, even if the status says claimed.
  co_return IsCompleted(FindTaskById(taskId), statuses);
}

Task<bool> GameTaskManager::IsCampaignTaskActive(TaskType taskType) {
  // Works on the bound list, so a task that is active but still hidden gives false, as do missing
  // statuses.
  const auto bound = co_await GetTasksWithStatuses(LiveEventType::Campaigns);
  const auto isActive = [&](const BoundTask& entry) { return entry.task.TaskType == taskType && entry.task.IsActive; };
  co_return bound&& std::ranges::any_of(*bound, isActive);
}

Task<bool> GameTaskManager::IsAnyTaskClaimedOfCampaign(int campaignId) {
  const auto progress = co_await FindCampaignProgress(campaignId);
  co_return progress && progress->claimed > 0;
}

Task<bool> GameTaskManager::IsAnyTaskClaimableOfCampaign(int campaignId) {
  const auto bound = co_await GetTasksWithStatuses(LiveEventType::Campaigns);
  co_return bound&& std::ranges::any_of(OfCampaign(*bound, campaignId), &BoundTask::IsClaimable);
}

Task<bool> GameTaskManager::IsAllTasksClaimedOfCampaign(int campaignId) {
  // Looks at the C2A tasks too, unlike the other campaign queries here. With no task left for the
  // campaign the answer is true; with missing data it is false.
  const auto bound = co_await GetTasksWithStatuses({LiveEventType::C2ATasks, LiveEventType::Campaigns});
  co_return bound&& std::ranges::all_of(OfCampaign(*bound, campaignId), &BoundTask::IsClaimed);
}

Task<std::optional<CampaignProgress>> GameTaskManager::FindCampaignProgress(int campaignId) {
  const auto bound = co_await GetTasksWithStatuses(LiveEventType::Campaigns);
  if (!bound) co_return std::nullopt;
  // Hidden tasks are gone already, so both numbers count visible tasks only, and the total can
  // grow as tasks appear.
  const BoundTasks own = OfCampaign(*bound, campaignId);
  co_return CampaignProgress{static_cast<int>(std::ranges::count_if(own, &BoundTask::IsClaimed)),
                             static_cast<int>(own.size())};
}

Task<bool> GameTaskManager::IsFirstC2ATaskClaimed() {
  const auto chain = co_await GetTasksWithStatuses(LiveEventType::C2ATasks);
  // An empty chain counts as claimed, while a missing one does not. The check for empty has to
  // come before front().
  co_return chain && (chain->empty() || chain->front().IsClaimed());
}

Task<bool> GameTaskManager::IsAnyC2ATaskClaimable() {
  const auto chain = co_await GetTasksWithStatuses(LiveEventType::C2ATasks);
  co_return chain&& std::ranges::any_of(*chain, &BoundTask::IsClaimable);
}

Task<bool> GameTaskManager::IsAllC2ATasksDone() {
  const auto chain = co_await GetTasksWithStatuses(LiveEventType::C2ATasks);
  // True for an empty chain as well.
  co_return chain&& std::ranges::all_of(*chain, &BoundTask::IsClaimed);
}

Task<bool> GameTaskManager::IsC2ATradeTaskReadyToDirect() {
  const BoundTasks chain = (co_await GetTasksWithStatuses(LiveEventType::C2ATasks)).value_or(BoundTasks{});
  const auto trade =
      std::ranges::find(chain, TaskType::FirstTrade, [](const BoundTask& entry) { return entry.task.TaskType; });
  // False when the trade task is missing, still hidden or completed already.
  co_return trade != chain.end() && !trade->IsCompleted();
}

}  // namespace tasks
