/*
 * Decides when to nudge the player with a popup, and does what the popup's button asks for. One
 * path counts opened games and, after a few, reminds of the exchange's campaign if it is still
 * open to the player. The other looks for a claimable purchase task when the cashback page opens,
 * remembers its id, and claims it once the popup is confirmed. Both keep their progress in one
 * NudgeState. Install registers the popups and starts the purchase check.
 */
#include "campaigns/nudges/nudges.h"

#include "backend/api/models/fallback_pictures.h"
#include "backend/api/zinto_client_api.h"
#include "backend/providers/campaigns_provider.h"
#include "backend/providers/earnings_history_provider.h"
#include "backend/providers/payment_methods_provider.h"
#include "backend/sign_in/backend_manager.h"
#include "campaigns/cashback/category_data.h"
#include "campaigns/nudges/campaign_popups.h"
#include "engine/core/amount.h"
#include "engine/core/device.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "foundation/services/firebase_manager.h"
#include "overlays/effects/reward_effect_manager.h"
#include "overlays/onboarding/platform_on_boarding_manager.h"
#include "overlays/popups/popup_manager.h"
#include "platform/platform_manager.h"
#include "platform/session/platform_game_session_handler.h"
#include "tasks/game_task_manager.h"
#include "tasks/payment_client_api.h"

namespace campaigns {

namespace {

using backend::CampaignsProvider;
using backend::PaymentMethodsProvider;
using foundation::PopupType;
using overlays::PlatformOnBoardingManager;
using overlays::PopupFactory;
using tasks::GameTaskManager;

constexpr int FEWEST_OPENINGS = 3;
constexpr int MOST_OPENINGS = 5;
constexpr float PURCHASE_REWARD = 1;

struct NudgeState {
  int gameOpenings = 0;
  // Set just before the claim popup is requested and emptied by the first press, so one offer
  // leads to at most one claim request.
  std::optional<int> pendingTaskId;
  // Once true, CheckTemuTask stops at its first line and asks for no more tasks.
  bool isPurchaseClaimed = false;
};

NudgeState& State() { return engine::PerRun<NudgeState>(); }

engine::Task<> OpenBinance() {
  foundation::FirebaseAnalyticsManager::SendBinanceSignUpButtonEvent("CampaignsReminder");
  const QString address = co_await tasks::PaymentClientApi::ReturnBinanceSignUpUri();
  // An empty address means there is nothing to open, and the press then has no visible effect.
  if (!address.isEmpty()) engine::OpenLink(address);
}

}  // namespace

void CampaignsReminder::Initialize() {
  platform::PlatformGameSessionHandler::OnGameOpen.Listen(engine::App(), [] {
    // The limit is drawn anew at each opening. Counts 1 and 2 are under every draw, 3 passes only
    // if 3 is drawn, 4 passes on a 3 or 4, and 5 passes on any.
    if (++State().gameOpenings < engine::PlayRandom().Int(FEWEST_OPENINGS, MOST_OPENINGS + 1)) return;
    // Reset before the check, so a round that ends without a popup also starts counting from 0.
    State().gameOpenings = 0;
    CheckReminderPopup();
  });
}

engine::Task<> CampaignsReminder::CheckReminderPopup() {
  // These conditions need no request, so they come before the awaited ones: at least one session
  // entered, no onboarding running, and the wallet's onboarding done.
  if (foundation::PlayerPrefsManager::EnteredSessionCount() <= 0 || PlatformOnBoardingManager::IsOnBoardingActive() ||
      !PlatformOnBoardingManager::IsOnBoardingDone(foundation::OnBoardingType::WalletIcon))
    co_return;
  const auto campaign = co_await CampaignsProvider::ReturnCampaign(CampaignsProvider::BinanceCampaignName);
  // A missing campaign ends it here, before its id is read. So does one whose tasks are all
  // claimed, as there is nothing left to remind of.
  if (!campaign || co_await GameTaskManager::IsAllTasksClaimedOfCampaign(campaign->CampaignId)) co_return;
  if (co_await PaymentMethodsProvider::IsPaymentMethodIdLinked(PaymentMethodsProvider::BinancePaymentName)) co_return;

  ShowReminderPopup(campaign->CampaignName, {engine::App(), [] { OpenBinance(); }});
}

void CampaignsReminder::ShowReminderPopup(const QString& campaignName, engine::Callback<> onOkayPressed) {
  overlays::PopupManager::ShowPopup({
      .popupType = PopupType::ReminderPopup,
      .showInstant = false,
      .onOkeyPressed = std::move(onOkayPressed),
      .customPopupParameters = std::make_shared<ReminderPopupCustomParams>(campaignName),
  });
}

void TaskClaimableController::Initialize() {
  platform::PlatformManager::OnPageTypeChanged.Listen(engine::App(), [](foundation::PageType pageType) {
    if (pageType == foundation::PageType::Cashback) CheckTemuTask();
  });
}

// Offers the first completable purchase task that is claimable and not yet done. It may run at
// every visit to the cashback page, until a claim has succeeded in this run.
engine::Task<> TaskClaimableController::CheckTemuTask() {
  if (State().isPurchaseClaimed) co_return;
  const auto list = co_await GameTaskManager::GetGameTasks();
  if (!list) co_return;
  const auto task = std::ranges::find_if(*list, [](const tasks::GameTask& one) {
    return one.TaskType == tasks::TaskType::TemuPurchase && one.IsCompletable;
  });
  // The test against end() must stay first, since the id of a task that was not found cannot be
  // read. The iterator remains valid across the awaits because the list lives in this coroutine.
  if (task == list->end() || !co_await GameTaskManager::IsTaskClaimable(task->Id)) co_return;
  if (co_await GameTaskManager::IsTaskDone(task->Id)) co_return;

  State().pendingTaskId = task->Id;
  overlays::PopupManager::ShowPopup(
      {.popupType = PopupType::ClaimTask, .onOkeyPressed = {engine::App(), [] { ClaimTask(); }}});
}

engine::Task<> TaskClaimableController::ClaimTask() {
  // Taken now: the popup stays open, and can be pressed again before the answer.
  const auto taskId = std::exchange(State().pendingTaskId, std::nullopt);
  // If the claim fails, the id is gone but isPurchaseClaimed is still false, so the next visit to
  // the cashback page can offer the task again.
  if (!taskId || !co_await backend::ZintoClientApi::ClaimTask({.TaskId = *taskId})) co_return;

  State().isPurchaseClaimed = true;
  // Only after a successful claim: the statuses held so far no longer fit, and listeners for the
  // balance are told to catch up.
  GameTaskManager::SetForceUpdateRequiredForStatuses();
  backend::EarningsHistoryProvider::OnChangeSoftDollar.Raise();
  overlays::RewardEffectManager::Play({
      .rewardEffectType = overlays::RewardEffectType::MicroTaskReward,
      .rewardAmount = PURCHASE_REWARD,
      .currentBalance = (engine::Amount(backend::BackendManager::UserSoftDollarBalance()) - PURCHASE_REWARD).ToFloat(),
  });
}

// The popup types have to be registered before one of them is shown, so this belongs ahead of the
// first page change.
void Install() {
  PopupFactory::Register(PopupType::ClaimTask, "Campaigns/ClaimTaskPopupView");
  PopupFactory::Register(PopupType::ReminderPopup, "Campaigns/ReminderPopupView");
  PopupFactory::Register(PopupType::ZiveDuvodEarnAsAge, "Campaigns/ZiveDuvodEarnAsAgePopupView");
  for (const CategoryData& category : CategoryDataArray())
    backend::FallbackPictures::SetCategoryHeader(category.campaignCategory, category.topHeaderIcon);
  TaskClaimableController::Initialize();
}

}  // namespace campaigns
