/*
 * Fetches the game tasks and the user's statuses from the backend, and reports the games played.
 * The task list is kept for the run after its first successful fetch. Statuses lie on the client's
 * User and are fetched again once they are older than 600 seconds or an update is forced. Install
 * has to run for a reported progress to force that update; without it, old statuses would be
 * served until they age.
 */
#include "tasks/game_task_manager.h"

#include <algorithm>

#include "backend/api/zinto_client_api.h"
#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "tasks/live_event_manager.h"

namespace tasks {
namespace {

using backend::ZintoClientApi;
using engine::Task;
using foundation::GameName;
using foundation::GameType;

constexpr std::chrono::seconds TASK_STATUS_FETCH_INTERVAL(600);

struct State {
  std::optional<GameTasks> gameTasks;
  bool isFetchingTasks = false;
  bool isFetchingTaskStatus = false;
  bool isForceUpdateRequiredForStatuses = false;
  QDateTime lastTaskStatusFetchTime = engine::MinDate();

  // An age of exactly 600 seconds is still fresh, and one millisecond more is not. A forced update
  // overrules any age.
  bool AreStatusesFresh() const {
    const std::chrono::milliseconds age(lastTaskStatusFetchTime.msecsTo(engine::clock::UtcNow()));
    return !isForceUpdateRequiredForStatuses && age <= TASK_STATUS_FETCH_INTERVAL;
  }
};

State& TheState() { return engine::PerRun<State>(); }

// Users who are not onboarded for the jackpot always report. Those who are do so only while its
// event is active.
void ReportUnlessJackpotIsOver(GameName gameName, TaskType taskType) {
  if (!LiveEventManager::IsUserOnboardedForJackpot() || LiveEventManager::IsJackpotEventActive())
    GameTaskManager::UpdateTaskProgress(gameName, taskType);
}

}  // namespace

void GameTaskManager::Install() {
  ZintoClientApi::OnTaskProgressReported.Listen(engine::App(), [] { SetForceUpdateRequiredForStatuses(); });
}

Task<std::optional<GameTasks>> GameTaskManager::GetGameTasks() {
  State& state = TheState();
  // A caller that arrives during a fetch waits for it instead of sending a second one, and gets
  // nothing if that fetch fails.
  if (state.isFetchingTasks) {
    co_await engine::Until([&state] { return !state.isFetchingTasks; });
  } else if (!state.gameTasks) {
    state.isFetchingTasks = true;
    const auto result = co_await ZintoClientApi::GetAllTasks({LiveEventManager::IsUserOnboardedForJackpot()});
    state.isFetchingTasks = false;
    // A failure leaves the list unset, so the next call tries again.
    if (result) state.gameTasks = result->GameTasks;
  }
  co_return state.gameTasks;
}

// Searches only what GetGameTasks has already brought, and never fetches.
std::optional<GameTask> GameTaskManager::FindTaskById(int taskId) {
  const auto& list = TheState().gameTasks;
  if (!list) return std::nullopt;
  const auto found = std::ranges::find(*list, taskId, &GameTask::Id);
  return found == list->end() ? std::nullopt : std::optional(*found);
}

Task<std::optional<UserTaskStatuses>> GameTaskManager::GetUserTaskStatus() {
  // Whoever waited here usually finds the statuses fresh and returns without a request. After a
  // failed fetch it goes on to try one itself.
  co_await WaitUntilFetched();
  backend::User* user = ZintoClientApi::StaticClient();
  if (!user) co_return std::nullopt;
  State& state = TheState();
  if (user->UserTaskStatus && state.AreStatusesFresh()) co_return user->UserTaskStatus;

  // Cleared before the fetch, since its answer may miss a claim or a report that is made meanwhile.
  const bool wasForced = std::exchange(state.isForceUpdateRequiredForStatuses, false);
  state.isFetchingTaskStatus = true;
  const bool isFetched = co_await user->SetUserTaskStatus();
  state.isFetchingTaskStatus = false;
  if (!isFetched) {
    // Puts back the demand that was cleared above. A plain assignment would lose one that was made
    // during the fetch.
    state.isForceUpdateRequiredForStatuses |= wasForced;
    co_return std::nullopt;
  }
  state.lastTaskStatusFetchTime = engine::clock::UtcNow();
  co_return user->UserTaskStatus;
}

Task<> GameTaskManager::WaitUntilFetched() {
  co_await engine::Until([] { return !TheState().isFetchingTaskStatus; });
}

bool GameTaskManager::IsForceUpdateRequiredForStatuses() { return TheState().isForceUpdateRequiredForStatuses; }

void GameTaskManager::SetForceUpdateRequiredForStatuses(bool isRequired) {
  TheState().isForceUpdateRequiredForStatuses = isRequired;
}

// Replaces a status that is already held and adds none, so a task without one stays that way until
// the next fetch.
void GameTaskManager::StoreStatus(const UserTaskStatus& status) {
  backend::User* user = ZintoClientApi::StaticClient();
  if (!user || !user->UserTaskStatus) return;
  const auto held = std::ranges::find(*user->UserTaskStatus, status.TaskId, &UserTaskStatus::TaskId);
  if (held != user->UserTaskStatus->end()) *held = status;
}

void GameTaskManager::UpdateTaskProgress(GameName gameName, GameType gameType) {
  switch (gameType) {
    case GameType::Free:
      // A free game counts twice: here for any free game, and below under its own name. This part
      // runs on by itself and is not awaited.
      UpdatePlayAnyFreeGameTask();
      return ReportUnlessJackpotIsOver(gameName, TaskType::FreeToPlay);
    case GameType::Tournament:
      return ReportUnlessJackpotIsOver(GameName::none, TaskType::AnyTournament);
    case GameType::None:
    case GameType::Duel:
      return;
  }
  // Reached only by a value that the switch does not name.
  engine::log::Error("No task counts games of the type " + engine::NameOf(gameType));
}

void GameTaskManager::UpdateTaskProgress(GameName gameName, TaskType taskType) {
  ZintoClientApi::UpdateUserTaskStatus({gameName, taskType, LiveEventManager::IsUserOnboardedForJackpot()});
}

// Reports only while at least one task of this type has no status. Nothing is sent when the
// statuses cannot be had or no such task is listed.
Task<> GameTaskManager::UpdatePlayAnyFreeGameTask() {
  const auto statuses = co_await GetUserTaskStatus();
  const auto ids = co_await FindAllByTaskTypeAndGameName(TaskType::AnyFreeGame, GameName::none);
  if (statuses && std::ranges::any_of(ids, [&](int id) { return !FindStatus(*statuses, id); }))
    UpdateTaskProgress(GameName::none, TaskType::AnyFreeGame);
}

}  // namespace tasks
