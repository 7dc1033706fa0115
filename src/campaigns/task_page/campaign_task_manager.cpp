/*
 * Opens one of the canvas's two containers, depending on whether a campaign is given, and closes
 * it again. openContainer_ is the mark of an open page, which other code reads through
 * OpenContainer.
 */
#include "campaigns/task_page/campaign_task_manager.h"

#include "audio/sounds.h"
#include "campaigns/cashback/cashback_page_analytics_helper.h"
#include "engine/scene/scene.h"
#include "foundation/analytics/analytics_manager.h"
#include "tasks/game_task_manager.h"

namespace campaigns {

void CampaignTaskManager::Initialize() {
  OnCampaignTaskClaimedAction.Listen(this, [] { tasks::GameTaskManager::SetForceUpdateRequiredForStatuses(); });
}

void CampaignTaskManager::ActivateCanvas(std::optional<backend::Campaign> campaign) {
  if (!canvas_) canvas_ = engine::Instantiate<CampaignTaskCanvas>("Campaigns/CampaignTaskCanvasView", this);
  if (!canvas_ || openContainer_) return;

  // Stored before Activate, because the cashback container reads it from there through
  // CurrentCampaign.
  currentCampaign_ = std::move(campaign);
  openContainer_ = currentCampaign_ ? canvas_->cashbackTasksContainer : canvas_->c2aTasksContainer;
  canvas_->SetActive(true);
  openContainer_->Activate();
  audio::Sound("Campaigns/page").Play();
  if (currentCampaign_) {
    CashbackPageAnalyticsHelper::SendCampaignTasksOpenEvent(currentCampaign_->CampaignName);
  } else {
    foundation::AnalyticsManager::SendEvent(foundation::AnalyticsUtility::PlatformMiniTaskShow);
  }
}

void CampaignTaskManager::DeactivateCanvas(engine::Callback<> onDeactivated) {
  if (!openContainer_) return;
  // Cleared before anything else runs, so the callback finds the page closed and may open it again
  // at once. On a closed page the callback is not called.
  std::exchange(openContainer_, nullptr)->Deactivate();
  canvas_->SetActive(false);
  onDeactivated();
}

}  // namespace campaigns
