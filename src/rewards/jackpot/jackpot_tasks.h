#pragma once

#include "engine/core/properties.h"
#include "engine/time/routine.h"
#include "tasks/bound_tasks.h"

// What the jackpot's and the plinko board's task lists have in common.
namespace rewards {

struct TaskRow {
  Q_GADGET
  FIELD(int, id)
  FIELD(QString, nameTerm)
  FIELD(QString, rewardText)
  FIELD(QString, progressText)
  FIELD(qreal, fraction)
  FIELD(bool, isClaimable)
  FIELD(bool, isClaimed)
};

// The patterns are those of engine::Format.
TaskRow RowOf(const tasks::BoundTask& bound, const QString& rewardText, const QString& progressPattern);

// Most progress first and tasks not begun last; then the shortest first.
void SortByProgress(tasks::BoundTasks& bound);

// Gives the task as claimed, or nothing after a refusal.
engine::Task<std::optional<tasks::BoundTask>> ClaimJackpotTask(tasks::BoundTask bound);
// Leaves the window time to close, with input off, then goes to where the task is played.
engine::Task<> OpenTargetGame(tasks::GameTask task);

qint64 JackpotSecondsLeft();
// Without whole days, and never less than zero.
QString CountdownText(qint64 seconds);

}  // namespace rewards
