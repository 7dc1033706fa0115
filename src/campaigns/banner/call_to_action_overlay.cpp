/*
 * Chooses between the task chain and the jackpot and announces the choice through OnTypeDecided.
 * Every choice is made in SetC2AType, which weighs the requested type against the campaign, the
 * remaining tasks, the session count and the jackpot event. Initialize requests the jackpot at
 * once and decides again when the country's setting arrives. A click follows the latest choice.
 */
#include "campaigns/banner/call_to_action_overlay.h"

#include "backend/api/zinto_client_api.h"
#include "backend/providers/campaigns_provider.h"
#include "campaigns/task_page/campaign_task_manager.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "platform/navigator.h"
#include "tasks/game_task_manager.h"
#include "tasks/live_event_manager.h"

namespace campaigns {

using backend::C2AType;
using tasks::GameTaskManager;

engine::Task<> CallToActionOverlay::Initialize() {
  callToActionButton->OnClick.Listen(this, &CallToActionOverlay::CallToActionButtonAction);
  CampaignTaskManager::OnCampaignTaskClaimedAction.Listen(this, &CallToActionOverlay::GetC2ATasks);
  GetC2ATasks();
  SetC2AType(C2AType::JACKPOT);
  const auto country = co_await backend::ZintoClientApi::GetCountryC2A();
  SetC2AType(country ? country->C2AType.value_or(C2AType::JACKPOT) : C2AType::JACKPOT);
}

void CallToActionOverlay::OnEnabled() {
  ListenWhileActive(CampaignTaskManager::OnCampaignTaskClaimedAction, this, &CallToActionOverlay::OnActivated);
}

engine::Task<> CallToActionOverlay::OnActivated() {
  // Works in one direction only: a banner showing tasks turns to the jackpot once all are done,
  // and one showing the jackpot is left alone.
  if (*showsTasks && co_await GameTaskManager::IsAllC2ATasksDone()) SetC2AType(C2AType::JACKPOT);
}

engine::Task<> CallToActionOverlay::SetC2AType(C2AType requested) {
  // Calls can overlap while they wait. If request 2 starts before request 1 resumes, request 1
  // finds 1 != 2 and stops, so an older request cannot overwrite a newer one.
  const int request = ++latestRequest_;
  const bool isAllDone = co_await GameTaskManager::IsAllC2ATasksDone();
  if (request != latestRequest_) co_return;

  const bool canOfferTasks = backend::CampaignsProvider::IsBinanceCampaignAvailable() && !isAllDone;
  // A request for the jackpot can still end in tasks: in session 1, or whenever no jackpot event
  // is active, provided that tasks can be offered.
  const bool prefersTasks = requested == C2AType::C2ATASKS ||
                            foundation::PlayerPrefsManager::EnteredSessionCount() < 2 ||
                            !tasks::LiveEventManager::IsJackpotEventActive();
  showsTasks = canOfferTasks && prefersTasks;
  SetActive(true);
  OnTypeDecided.Raise(*showsTasks ? C2AType::C2ATASKS : C2AType::JACKPOT);
}

engine::Task<> CallToActionOverlay::GetC2ATasks() {
  const auto bound = co_await GameTaskManager::GetTasksWithStatuses(tasks::LiveEventType::C2ATasks);
  // Without an answer the previous counts stay on display.
  if (!bound) co_return;
  totalTaskCount = static_cast<int>(bound->size());
  claimedTaskCount = static_cast<int>(std::ranges::count_if(*bound, &tasks::BoundTask::IsClaimed));
}

void CallToActionOverlay::CallToActionButtonAction() {
  foundation::AnalyticsManager::SendEvent(foundation::AnalyticsUtility::PlatformCallToActionClickEventName);
  *showsTasks ? platform::Navigator::Current().OpenC2ATasks() : OnJackpotRequested.Raise();
}

}  // namespace campaigns
