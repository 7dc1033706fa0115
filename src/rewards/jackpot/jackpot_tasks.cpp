/*
 * Holds the steps shared by the task lists: building rows, ordering them, claiming, going to a
 * task's game, and the countdown. A claim goes to the backend first, and the stored status changes
 * after it succeeds. A task may have no status, which counts here as not begun.
 */
#include "rewards/jackpot/jackpot_tasks.h"

#include <algorithm>

#include "audio/sounds.h"
#include "backend/api/zinto_client_api.h"
#include "engine/text/date_text.h"
#include "engine/text/number_text.h"
#include "engine/tween/tween.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/analytics_utility.h"
#include "foundation/time/safe_date_time.h"
#include "platform/navigator.h"
#include "platform/platform_manager.h"
#include "tasks/game_task_manager.h"
#include "tasks/live_event_manager.h"

namespace rewards {

using tasks::BoundTask;

TaskRow RowOf(const BoundTask& bound, const QString& rewardText, const QString& progressPattern) {
  const int count = bound.task.CompletionCount;
  // Progress beyond the goal is cut, so 7 of 5 shows as 5 of 5.
  const int progress = bound.status ? std::min(bound.status->TaskProgress, count) : 0;
  // A completed task has a full bar whatever its counts, and the divisor is at least 1, so a goal
  // of 0 does not divide by zero.
  return {.id = bound.task.Id,
          .nameTerm = bound.task.TaskName,
          .rewardText = rewardText,
          .progressText = engine::Format(progressPattern, progress, count),
          .fraction = bound.IsCompleted() ? 1 : static_cast<qreal>(progress) / std::max(count, 1),
          .isClaimable = bound.IsClaimable(),
          .isClaimed = bound.IsClaimed()};
}

void SortByProgress(tasks::BoundTasks& bound) {
  std::ranges::stable_sort(bound, {}, [](const BoundTask& entry) {
    // Tuples compare from the left, and false sorts before true. Progress is negated to put the
    // largest first: 3 of 5 comes before 3 of 10, then 1 of 2, then tasks without a status.
    // Widening first keeps the negation from overflowing.
    return std::tuple(!entry.status, entry.status ? -qint64{entry.status->TaskProgress} : 0,
                      entry.task.CompletionCount);
  });
}

engine::Task<std::optional<BoundTask>> ClaimJackpotTask(BoundTask bound) {
  // The claimable test comes first, so a task that fails it sends no request.
  if (!bound.IsClaimable() || !co_await backend::ZintoClientApi::ClaimTask({bound.status->TaskId}))
    co_return std::nullopt;

  // Tied to the application, so the sound does not depend on the list that made the claim.
  engine::DelayedCall(engine::App(), 0.2f, [] { audio::Sound("Rewards/jackpot_ticket").Play(); });
  bound.status->IsTaskClaimed = true;
  tasks::GameTaskManager::StoreStatus(*bound.status);
  tasks::GameTaskManager::SetForceUpdateRequiredForStatuses();
  foundation::AnalyticsManager::SendEvent(
      foundation::AnalyticsUtility::PlatformJackpotTaskClaimEventName,
      {{"claimed_draw", bound.task.CompletionReward}, {"game_type", engine::NameOf(bound.task.TaskGameName)}});
  co_return bound;
}

// The task is taken by value because the coroutine outlives the call, and the caller's row may be
// gone after the wait.
engine::Task<> OpenTargetGame(tasks::GameTask task) {
  platform::PlatformManager::SetEventSystem(false);
  co_await engine::RealSeconds(0.5f);
  platform::PlatformManager::SetEventSystem(true);
  platform::Navigator::Current().OpenJackpotTaskTargetGame(task.TaskGameName,
                                                           task.TaskType == tasks::TaskType::FreeToPlay);
}

qint64 JackpotSecondsLeft() {
  // Turns negative once the end has passed.
  return foundation::SafeDateTime::UtcNow().secsTo(tasks::LiveEventManager::JackpotEndsAt());
}

QString CountdownText(qint64 seconds) {
  constexpr qint64 DAY = 24 * 60 * 60;
  // 90000 seconds, a day and an hour, leave 3600.
  return engine::HoursText(seconds % DAY);
}

}  // namespace rewards
