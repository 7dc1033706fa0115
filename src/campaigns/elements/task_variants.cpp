/*
 * Gives single task types their own produce action, claim events or extra button on top of the
 * generic row and card. The actions close the task page and navigate, start a sign-in and wait for
 * its answer, or open a popup.
 */
#include "campaigns/elements/task_variants.h"

#include "backend/sign_in/backend_manager.h"
#include "campaigns/task_page/campaign_task_manager.h"
#include "engine/core/device.h"
#include "foundation/analytics/analytics_manager.h"
#include "overlays/popups/popup_manager.h"
#include "platform/navigator.h"
#include "tasks/game_task_manager.h"

namespace campaigns {

using backend::BackendManager;
using foundation::AnalyticsManager;
using foundation::AnalyticsUtility;
using platform::Navigator;

void FirstGameTask::OnProduceButtonClick() {
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformMiniTaskGo_1);
  // The game is handed over as the callback of closing, so it opens after the task page has gone.
  CampaignTaskManager::Instance()->DeactivateCanvas(Navigator::Current().C2AGameTaskOpenGame);
}

void FirstGameTask::SendTaskClaimEvent() {
  SendChainClaimEvents(AnalyticsUtility::PlatformMiniTaskClaim_1,
                       foundation::AdjustEventType::minitask_completed_step_1);
}

void UnlockAllGamesTask::OnProduceButtonClick() {
  GenericTask::OnProduceButtonClick();
  CampaignTaskManager::Instance()->DeactivateCanvas();
  Navigator::Current().OpenPage(foundation::PageType::Games);
}

void GoogleSignUpTask::OnProduceButtonClick() {
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformMiniTaskSignUpButton);
  // Replace keeps one listener for this row, which the answer removes again.
  BackendManager::OnGoogleAccountLink.Replace(this, &GoogleSignUpTask::OnGoogleAccountLink);
  SetBusy(true);
  BackendManager::SignInWithGoogle();
}

void GoogleSignUpTask::OnGoogleAccountLink(bool isLinked) {
  BackendManager::OnGoogleAccountLink.Remove(this);
  SetBusy(false);
  if (!isLinked) return;
  // Has to come before the rearrangement, which asks for the tasks and their statuses again and
  // should not get the ones from before the link.
  tasks::GameTaskManager::SetForceUpdateRequiredForStatuses();
  if (TasksContainer* container = CampaignTaskManager::Instance()->OpenContainer()) container->RearrangeOnClaim();
}

void ZiveDuvodAccountCreation::OnCreated() {
  // The base connects the go-to button, so leaving this call out would leave that button dead.
  GenericSingleTask::OnCreated();
  copyButton->OnClick.Listen(this, [this] {
    engine::CopyToClipboard(referralCode);
    Play(copiedNote);
  });
}

void ZiveDuvodEarnAsAgeTask::OnProduceButtonClick() {
  overlays::PopupManager::ShowPopup({.popupType = foundation::PopupType::ZiveDuvodEarnAsAge});
}

}  // namespace campaigns
