/*
 * Fills, animates and claims the two generic looks of a task: the numbered row and the single
 * card. OnCreated wires the buttons and OnActivated copies the task's texts into the shown
 * properties. A click goes to Claim or OnProduceButtonClick, and ClaimAnimation plays the reward
 * before it sets the status to Claimed. The row then asks the open container to arrange everything
 * again, while the card stays as it is.
 */
#include "campaigns/elements/generic_task.h"

#include "campaigns/task_page/campaign_task_manager.h"
#include "engine/text/number_text.h"
#include "engine/tween/tweens.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/attribution/adjust_manager.h"

namespace campaigns {

namespace {

constexpr float APPEAR_TIME = 0.4f;
constexpr float VANISH_TIME = 0.2f;
constexpr float ROW_TICK_TIME = 0.15f;
constexpr int MICRO_TASK_PLACEMENT = 0;

}  // namespace

void GenericTask::OnCreated() {
  parts->claimButton->OnClick.Listen(this, [this] { Claim(); });
  parts->produceButton->OnClick.Listen(this, [this] { OnProduceButtonClick(); });
  parts->viewButton->OnClick.Listen(this, &GenericTask::ShowDescription);
}

void GenericTask::OnActivated() {
  order = GameTask().TaskOrder;
  descriptionTerm = TermOfTask("campaigns/task_");
  // The reward in the user's own status wins over the task's general one, which stands in only
  // while there is no status.
  claimedAmount = "$" + engine::NumberText(UserStatus() ? UserStatus()->ClaimReward : GameTask().CompletionReward,
                                           engine::Culture::Device);
  isDescriptionOpened = false;
  // A row can come back while it is still shrinking from its last use. Without the kill, that
  // tween's end would deactivate the row that is just being shown.
  scaling_.Kill();
  setScale(0);
  scaling_ = engine::tween::Scale(this, 1, APPEAR_TIME).Ease(QEasingCurve::OutBack).OnComplete(this, [this] {
    if (*status == Produceable) ShowDescription();
  });
}

void GenericTask::Deactivate() {
  BaseTaskElement::Deactivate();
  isDescriptionOpened = false;
  scaling_.Kill();
  // With the page closed there is nobody to see it go.
  if (!IsActive()) return SetActive(false);
  scaling_ = engine::tween::Scale(this, 0, VANISH_TIME).Ease(QEasingCurve::InBack).OnComplete(this, [this] {
    SetActive(false);
  });
}

void GenericTask::ShowDescription() {
  if (!isThereDescription) return;
  isDescriptionOpened = true;
  // This also runs when the appearing tween ends, by which time the page may be closed. Then there
  // is no container, and nothing is scrolled.
  if (TasksContainer* container = CampaignTaskManager::Instance()->OpenContainer()) container->SmoothSnapTo(this);
}

engine::Routine GenericTask::ClaimAnimation() {
  PlayRewardEffect(UserStatus() ? UserStatus()->ClaimReward : GameTask().CompletionReward);
  status = Claimed;
  co_await Seconds(ROW_TICK_TIME);
  if (TasksContainer* container = CampaignTaskManager::Instance()->OpenContainer()) container->RearrangeOnClaim();
}

void GenericTask::SendChainClaimEvents(const char* eventName, foundation::AdjustEventType attribution) {
  // The qualified call bypasses virtual dispatch. An override of SendTaskClaimEvent that calls
  // this method would otherwise call itself without end.
  BaseTaskElement::SendTaskClaimEvent();
  foundation::AnalyticsManager::SendEvent(eventName);
  foundation::AdjustManager::SendAdjustEvent(attribution);
}

void GenericSingleTask::OnCreated() {
  goToButton->OnClick.Listen(this, [this] {
    if (*status == Claimable) Claim();
    if (*status == Produceable) OnProduceButtonClick();
  });
}

void GenericSingleTask::OnActivated() {
  titleTerm = TermOfTask("campaigns/single_task_title_text_");
  secondTerm = TermOfTask("campaigns/single_task_second_text_");
  thirdTerm = TermOfTask("campaigns/single_task_third_text_");
}

void GenericSingleTask::Deactivate() {
  BaseTaskElement::Deactivate();
  SetActive(false);
}

engine::Routine GenericSingleTask::ClaimAnimation() {
  // The sign-up comes with a spin, unless its reward was one.
  if (GameTask().TaskType == tasks::TaskType::SignUpBinance && !*isWheelReward)
    co_await SpinPrizeWheel(MICRO_TASK_PLACEMENT);
  PlayRewardEffect(GameTask().CompletionReward);
  status = Claimed;
}

}  // namespace campaigns
