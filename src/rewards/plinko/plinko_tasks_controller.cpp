/*
 * Loads the jackpot's tasks into a list under a countdown and handles presses on its rows.
 * Enabling starts the countdown and the loading side by side. A claim is a further coroutine that
 * can overlap a reload, so it looks at its row again when the answer comes. tasks_ and rows_ hold
 * the same tasks in the same order.
 */
#include "rewards/plinko/plinko_tasks_controller.h"

#include "engine/core/log.h"
#include "engine/text/number_text.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/analytics_utility.h"
#include "platform/platform_manager.h"
#include "tasks/game_task_manager.h"

namespace rewards {
namespace {

TaskRow PlinkoRowOf(const tasks::BoundTask& bound) {
  // F0 writes no decimals: a reward of 25 becomes "x 25".
  return RowOf(bound, "x " + engine::FormatNumber(bound.task.CompletionReward, "F0"), "{0} / {1}");
}

}  // namespace

void PlinkoTasksController::OnEnabled() {
  foundation::AnalyticsManager::SendEvent(foundation::AnalyticsUtility::PlatformJackpotTaskTabEventName);
  StartCountdown();
  RefreshTasks();
}

engine::Routine PlinkoTasksController::StartCountdown() {
  // It stops at zero: only the jackpot's own countdown ends the event. Read from the clock, it stays right after a
  // spell in the background.
  while (true) {
    const qint64 remaining = JackpotSecondsLeft() - 1;
    timerText = CountdownText(remaining);
    if (remaining <= 0) co_return;
    co_await RealSeconds(1);
  }
}

engine::Routine PlinkoTasksController::RefreshTasks() {
  const auto bound = co_await tasks::GameTaskManager::GetTasksWithStatuses(tasks::LiveEventType::Jackpot);
  // A failed fetch counts as an empty list, so rows of an earlier visit are cleared as well.
  tasks_ = bound.value_or(tasks::BoundTasks{});
  engine::log::Info("Tasks Fetched Displaying Data. Task Count: " + QString::number(tasks_.size()));
  rows_.Reset();
  for (const tasks::BoundTask& task : tasks_) rows_.Append({PlinkoRowOf(task)});
}

void PlinkoTasksController::press(int index) {
  if (index < 0 || index >= std::ssize(tasks_) || tasks_[index].IsClaimed()) return;
  if (tasks_[index].IsClaimable()) {
    ClaimButtonPressed(index);
  } else {
    PlayButtonPressed(index);
  }
}

void PlinkoTasksController::PlayButtonPressed(int index) {
  engine::log::Info("Task Play Button Pressed");
  OpenTargetGame(tasks_[index].task);
  // PlinkoManager closes the panel on this event, after the game has been asked for.
  OnPlayButtonPressed.Raise();
}

engine::Task<> PlinkoTasksController::ClaimButtonPressed(int index) {
  engine::log::Info("Task Claim Button Pressed");
  platform::PlatformManager::SetEventSystem(false);
  const auto claimed = co_await ClaimJackpotTask(tasks_[index]);
  // Turned on before the result is looked at, so a failed claim gives the input back too.
  platform::PlatformManager::SetEventSystem(true);
  // A reload during the claim may have shortened or reordered the list. Unless the same task still
  // stands at this index, the answer is dropped and the reloaded rows stay.
  if (!claimed || index >= std::ssize(tasks_) || tasks_[index].task.Id != claimed->task.Id) co_return;
  tasks_[index] = *claimed;
  rows_.Set(index, PlinkoRowOf(*claimed));
}

}  // namespace rewards
