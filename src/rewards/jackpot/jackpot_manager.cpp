/*
 * Loads the jackpot window on first use, decides when it may open, and owns its two looping
 * sounds. Initialize must find the event active before ActivateCanvas does anything, and the end
 * of the event closes the window and bars it again. Task updates from the game session are passed
 * on through the static event, which also refreshes hasUnclaimedTasks.
 */
#include "rewards/jackpot/jackpot_manager.h"

#include "engine/scene/scene.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/analytics_utility.h"
#include "platform/session/platform_game_session_handler.h"
#include "rewards/jackpot/jackpot_canvas.h"
#include "tasks/game_task_manager.h"
#include "tasks/live_event_manager.h"

namespace rewards {

using tasks::GameTaskManager;
using tasks::LiveEventManager;

void JackpotManager::OnCreated() {
  OnJackpotEventEnds.Listen(this, &LiveEventManager::OnJackpotTaskEnd);
  OnJackpotClaimTaskUpdate.Listen(this, &JackpotManager::CheckJackpotInfo);
  platform::PlatformGameSessionHandler::OnJackpotClaimTaskUpdate.Listen(this, [] { OnJackpotClaimTaskUpdate.Raise(); });
}

void JackpotManager::Initialize() {
  if (!GameTaskManager::IsInitialized() || !LiveEventManager::IsJackpotEventActive()) return OnJackpotEventEnds.Raise();
  // Listened to after the early return above, so the raise there does not reach this handler.
  OnJackpotEventEnds.Listen(this, &JackpotManager::OnJackpotEventEnd);
  isActivateable_ = true;
}

engine::Task<> JackpotManager::ActivateCanvas() {
  // The loading flag covers the wait for the template, when there is no canvas yet to test; a
  // second press would otherwise create another window.
  if (!isActivateable_ || isLoading_ || IsCanvasOpen()) co_return;
  if (!jackpotCanvas_) {
    isLoading_ = true;
    QQmlComponent* source = co_await engine::LoadTemplate("Rewards/JackpotCanvasView");
    jackpotCanvas_ = engine::Instantiate<JackpotCanvas>(source, this, {{"jackpotManager", QVariant::fromValue(this)}});
    isLoading_ = false;
  }
  // Checked again because the event may have ended during the load.
  if (!isActivateable_ || !jackpotCanvas_) co_return;
  jackpotCanvas_->ActivateCanvas();
  foundation::AnalyticsManager::SendEvent(foundation::AnalyticsUtility::PlatformJackpotIconEventName);
}

void JackpotManager::DeactivateCanvas() {
  if (IsCanvasOpen()) jackpotCanvas_->DeactivateCanvas();
}

bool JackpotManager::OnBack() {
  if (!IsCanvasOpen()) return false;
  const bool isShowingPrize =
      jackpotCanvas_->jackpotAnimation->IsActive() || jackpotCanvas_->tasksPage->claimOverlay->IsActive();
  if (!isShowingPrize) DeactivateCanvas();
  // The key is taken even while a prize is showing and nothing closes, so it does not go on to
  // whatever lies behind.
  return true;
}

bool JackpotManager::IsCanvasOpen() const { return jackpotCanvas_ && jackpotCanvas_->IsActive(); }

engine::Task<std::optional<bool>> JackpotManager::CheckClaimableTasks() {
  const auto bound = co_await GameTaskManager::GetTasksWithStatuses(tasks::LiveEventType::Jackpot);
  if (!bound) co_return std::nullopt;
  co_return std::ranges::any_of(*bound, &tasks::BoundTask::IsClaimable);
}

engine::Task<> JackpotManager::CheckJackpotInfo() {
  // The condition tests whether there is an answer; an answer of false still clears the badge.
  if (const auto isClaimable = co_await CheckClaimableTasks()) hasUnclaimedTasks = *isClaimable;
}

void JackpotManager::OnJackpotEventEnd() {
  DeactivateCanvas();
  isActivateable_ = false;
}

void JackpotManager::SetLoop(std::optional<audio::SoundOperation>& loop, const QString& name, bool isOn) {
  // A filled optional means the loop is playing, so repeated starts and stops do nothing. The name
  // is not read when stopping.
  if (isOn == loop.has_value()) return;
  if (isOn) {
    loop = audio::Sound(name).Play().SetLoop(audio::LOOP_FOREVER);
  } else {
    std::exchange(loop, std::nullopt)->Stop();
  }
}

}  // namespace rewards
