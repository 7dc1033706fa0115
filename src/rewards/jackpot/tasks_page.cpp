/*
 * Fills the jackpot's task list and its countdown when the page is enabled, then lets the player
 * claim a finished task or leave for a task's game. tasks_ holds the data and rows_ what is drawn;
 * both keep the same order, so one index serves for either. A claim runs as a coroutine, replaces
 * its entry in both lists and ends in the claim overlay.
 */
#include "rewards/jackpot/tasks_page.h"

#include "audio/sounds.h"
#include "engine/text/number_text.h"
#include "overlays/onboarding/platform_on_boarding_manager.h"
#include "platform/platform_manager.h"
#include "rewards/jackpot/jackpot_manager.h"
#include "tasks/game_task_manager.h"

namespace rewards {
namespace {

using OnBoarding = overlays::PlatformOnBoardingManager;
using foundation::OnBoardingType;
using platform::PlatformManager;

TaskRow JackpotRowOf(const tasks::BoundTask& bound) {
  return RowOf(bound, "x" + engine::NumberText(bound.task.CompletionReward, engine::Culture::Device), "{0}/{1}");
}

}  // namespace

void TasksPage::OnEnabled() {
  FetchTasks();
  CountDown();
}

engine::Routine TasksPage::CountDown() {
  while (true) {
    // One second is taken off, so the event's end is raised with one second left: then remaining
    // is 0, the text is written a last time and the routine ends.
    const qint64 remaining = JackpotSecondsLeft() - 1;
    timerText = CountdownText(remaining);
    if (remaining <= 0) co_return JackpotManager::OnJackpotEventEnds.Raise();
    co_await RealSeconds(1);
  }
}

engine::Routine TasksPage::FetchTasks() {
  isLoading = true;
  isClaimOnBoarding = OnBoarding::IsOnBoardingAvailable(OnBoardingType::JackpotTaskClaim);
  if (*isClaimOnBoarding) {
    // Input stays off while the list loads, so no press comes before the onboarding has a row to
    // point at. A failed fetch, or a missing row in CheckClaimOnBoarding, turns it on again.
    PlatformManager::SetEventSystem(false);
    OnBoarding::CloseOnBoarding(false);
  }
  const auto bound = co_await tasks::GameTaskManager::GetTasksWithStatuses(tasks::LiveEventType::Jackpot);
  isLoading = false;
  if (!bound) co_return PlatformManager::SetEventSystem(true);

  tasks_ = *bound;
  SortByProgress(tasks_);
  std::vector<TaskRow> filled;
  std::ranges::transform(tasks_, std::back_inserter(filled), &JackpotRowOf);
  rows_.Reset(std::move(filled));
  // A list view has no item for a row until it has created the delegate, so the lookup by
  // itemAtIndex waits a little after the reset.
  co_await RealSeconds(0.25f);
  if (*isClaimOnBoarding) CheckClaimOnBoarding();
}

void TasksPage::CheckClaimOnBoarding() {
  // With no claimable task the index is the size of the list, say 3 for three tasks. No item has
  // that index, so row stays null and the else branch ends the onboarding.
  const auto index = static_cast<int>(std::ranges::find_if(tasks_, &tasks::BoundTask::IsClaimable) - tasks_.begin());
  QQuickItem* row = nullptr;
  QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
  if (row) {
    OnBoarding::ActivateOnBoarding(OnBoardingType::JackpotTaskClaim, row);
  } else {
    isClaimOnBoarding = false;
    OnBoarding::CloseOnBoarding(false);
    PlatformManager::SetEventSystem(true);
  }
  OnBoarding::SetOnBoardingAsDone(OnBoardingType::JackpotTaskClaim);
}

void TasksPage::press(int index) {
  if (index < 0 || index >= std::ssize(tasks_) || tasks_[index].IsClaimed()) return;
  OnBoarding::CloseOnBoarding(false);
  if (tasks_[index].IsClaimable()) {
    Claim(index);
  } else {
    OpenTargetGame(tasks_[index].task);
    OnPlayButtonClicked.Raise();
  }
}

engine::Task<> TasksPage::Claim(int index) {
  audio::Sound("Rewards/claim_button").Play();
  PlatformManager::SetEventSystem(false);
  // Read before the flag is cleared: a claim made during the onboarding opens the overlay without
  // the offer.
  const bool offersDoubling = !*isClaimOnBoarding;
  isClaimOnBoarding = false;
  const auto claimed = co_await ClaimJackpotTask(tasks_[index]);
  if (!claimed) {
    OnBoarding::CloseOnBoarding(true);
    co_return PlatformManager::SetEventSystem(true);
  }

  // The list may have been filled again meanwhile.
  if (const auto at = std::ranges::find(rows_.Rows(), claimed->task.Id, &TaskRow::id); at != rows_.Rows().end()) {
    // No suspension separates the filling of tasks_ from that of rows_, so a position found by id
    // in one holds for the other.
    index = static_cast<int>(at - rows_.Rows().begin());
    tasks_[index] = *claimed;
    rows_.Set(index, JackpotRowOf(*claimed));
  }
  JackpotManager::OnJackpotClaimTaskUpdate.Raise();
  if (!IsActive()) co_return;
  co_await claimOverlay->ActivateOverlay(claimed->task.CompletionReward, offersDoubling);
  OnClaimAnimationCompleted.Raise();
}

}  // namespace rewards
