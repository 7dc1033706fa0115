/*
 * Carries one campaign task from activation to claim. Activate works out the task's state and
 * reward text, then hands over to the subclass through OnActivated; Claim asks the backend,
 * reports the result and starts the subclass's animation. Both wait on asynchronous answers,
 * during which the element may be given another task, so each compares turn_ with the value it saw
 * at the start.
 */
#include "campaigns/elements/base_task_element.h"

#include "backend/api/zinto_client_api.h"
#include "backend/providers/campaigns_provider.h"
#include "backend/providers/earnings_history_provider.h"
#include "backend/sign_in/backend_manager.h"
#include "campaigns/cashback/cashback_page_analytics_helper.h"
#include "campaigns/task_page/campaign_task_manager.h"
#include "engine/core/amount.h"
#include "engine/core/device.h"
#include "engine/scene/items.h"
#include "engine/text/terms.h"
#include "foundation/analytics/analytics_manager.h"
#include "overlays/effects/reward_effect_manager.h"
#include "platform/platform_manager.h"
#include "rewards/wheel/prize_wheel.h"
#include "tasks/game_task_manager.h"

namespace campaigns {

using backend::BackendManager;
using foundation::AnalyticsUtility;
using foundation::TransactionCurrency;
using tasks::GameTaskManager;

engine::Task<float> SpinPrizeWheel(int placementId) {
  // Turns the wheel's callback into something a coroutine can await. The lambda holds its own copy
  // of the promise, as this function returns before the wheel has finished.
  const engine::Promise<float> prize;
  rewards::PrizeWheel::SpinPrizeWheel(static_cast<backend::PrizeWheelPlacementId>(placementId),
                                      {engine::App(), [prize](bool, float amount) { prize.Resolve(amount); }});
  return prize.Result();
}

engine::Task<> BaseTaskElement::Activate(tasks::BoundTask bound) {
  const int turn = ++turn_;
  // Hidden until the state is known, so that the previous task's look is not shown for the new
  // one.
  SetActive(false);
  bound_ = std::move(bound);
  const int dependency = GameTask().DependentTaskId;
  // An id of 0 means that the task depends on no other and skips the query.
  const bool isLocked = dependency != 0 && !co_await GameTaskManager::IsTaskDone(dependency);
  // If task A waits at turn 1 and task B is activated, turn_ becomes 2; A then resumes, finds 1 !=
  // 2 and leaves B's state alone.
  if (turn != turn_) co_return;

  // The order decides: a lock outranks everything, and a claimed task is not offered for claiming
  // again even if it also counts as completed.
  status = isLocked ? Locked : bound_.IsClaimed() ? Claimed : bound_.IsCompleted() ? Claimable : Produceable;
  isCelebrating = false;
  dependencyOrder = GameTaskManager::FindTaskById(dependency).value_or(tasks::GameTask{}).TaskOrder;
  isWheelReward = GameTask().RewardCurrency == TransactionCurrency::PRIZE_WHEEL;
  // The sign goes in front, so a reward of 5 reads "%5" or "$5". A wheel reward takes the dollar
  // sign even when flagged as a percentage.
  rewardAmount = (GameTask().IsRewardPercentage && !*isWheelReward ? "%" : "$") +
                 engine::NumberText(GameTask().CompletionReward, engine::Culture::Device);
  SetActive(true);
  OnActivated();
}

void BaseTaskElement::Deactivate() {
  // Makes a pending Activate give up and keeps a pending Claim from starting its animation.
  ++turn_;
  StopAllRoutines();
}

engine::Task<> BaseTaskElement::Claim() {
  // Ignores further clicks while a claim is running or its celebration is still playing.
  if (*isBusy || *isCelebrating) co_return;
  const int turn = turn_;
  SetBusy(true);
  const bool isClaimed = static_cast<bool>(co_await backend::ZintoClientApi::ClaimTask({.TaskId = GameTask().Id}));
  // Released before the result is checked, so that a failed claim gives input back too and can be
  // tried again.
  SetBusy(false);
  if (!isClaimed) co_return;

  isCelebrating = true;
  SendTaskClaimEvent();
  backend::EarningsHistoryProvider::OnChangeSoftDollar.Raise();
  std::optional<float> wheelPrize;
  if (*isWheelReward) wheelPrize = co_await SpinPrizeWheel(GameTask().PrizeWheelPlacementId);
  // The claim holds on the backend even if the element has moved on, so this is raised regardless
  // of the turn; only the animation depends on it.
  CampaignTaskManager::OnCampaignTaskClaimedAction.Raise();
  if (turn == turn_) ClaimAnimation();
  if (wheelPrize)
    foundation::AnalyticsManager::SendEvent(AnalyticsUtility::MiniTaskWheelReward, {{"amount", *wheelPrize}});
}

void BaseTaskElement::SetBusy(bool isNowBusy) {
  isBusy = isNowBusy;
  platform::PlatformManager::SetEventSystem(!isNowBusy);
}

void BaseTaskElement::SendTaskClaimEvent() {
  if (GameTask().RewardCurrency == TransactionCurrency::SoftDollar)
    AnalyticsUtility::SendSoftDollarReceivedEvent(foundation::SoftDollarReceiveType::MiniTask,
                                                  GameTask().CompletionReward);
  // The name arrives later, so the order is captured now, from the task being claimed. If no name
  // is found, an empty one is sent.
  backend::CampaignsProvider::ReturnCampaignName(GameTask().CampaignId)
      .Then(this, [order = GameTask().TaskOrder](const std::optional<QString>& name) {
        AnalyticsUtility::SendCampaignTaskCompletedEvent(name.value_or(QString()), order);
      });
}

void BaseTaskElement::OnProduceButtonClick() {
  SendProduceClickEvent();
  OpenRelevantUrl();
}

void BaseTaskElement::SendProduceClickEvent() const {
  if (const auto& campaign = CampaignTaskManager::Instance()->CurrentCampaign())
    CashbackPageAnalyticsHelper::SendCampaignTasksProduceClickEvent(campaign->CampaignName, GameTask().TaskOrder, 1);
}

void BaseTaskElement::OpenRelevantUrl() {
  // The user's id is appended directly, so the task's address has to end where an id can follow.
  // Nothing opens without an address or a signed-in user.
  if (!GameTask().TaskUrl.isEmpty() && BackendManager::User())
    engine::OpenLink(GameTask().TaskUrl + BackendManager::User()->UserId);
}

void BaseTaskElement::PlayRewardEffect(float amount) {
  overlays::RewardEffectManager::Play({
      .rewardEffectType = overlays::RewardEffectType::SoftDollar,
      .particleSpawnPosition = engine::CanvasCentre(this),
      .rewardAmount = amount,
      .currentBalance = (engine::Amount(BackendManager::UserSoftDollarBalance()) - amount).ToFloat(),
  });
}

QString BaseTaskElement::TermOfTask(const QString& prefix) const {
  const QString term = prefix + GameTask().TaskName;
  return engine::terms::Has(term) ? term : prefix + "general";
}

}  // namespace campaigns
