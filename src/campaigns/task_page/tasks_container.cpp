/*
 * Turns the tasks of the open page into rows or a card. Activate starts ArrangeRelatedTaskObjects,
 * which fetches the tasks with their statuses and has CreateTaskElements build an element for
 * each. Elements move between activeElements_ and cachedElements_, so a rearrangement reuses them.
 * The two containers differ in which tasks they fetch and in when they let the player close the
 * page.
 */
#include "campaigns/task_page/tasks_container.h"

#include "backend/providers/campaigns_provider.h"
#include "campaigns/cashback/cashback_page_analytics_helper.h"
#include "campaigns/task_page/campaign_task_manager.h"
#include "engine/scene/items.h"
#include "engine/scene/scene.h"
#include "engine/text/number_text.h"
#include "engine/tween/tweens.h"
#include "foundation/web_images/web_texture_loader.h"
#include "platform/navigator.h"
#include "tasks/game_task_manager.h"

namespace campaigns {

using tasks::BoundTask;
using tasks::GameTaskManager;
using tasks::LiveEventType;
using tasks::TaskType;

namespace {

constexpr float REARRANGE_DELAY = 0.3f;
constexpr float SNAP_TIME = 0.5f;
constexpr qreal SNAP_MARGIN = 50;

// Null for a type without a look of its own.
const char* TemplateOf(TaskType type) {
  switch (type) {
    case TaskType::GenericTask:
      return "Campaigns/GenericTaskView";
    case TaskType::GenericSingleTask:
      return "Campaigns/GenericSingleTaskView";
    case TaskType::AnyFreeGame:
      return "Campaigns/FirstGameTaskView";
    case TaskType::UnlockAllGames:
      return "Campaigns/UnlockAllGamesTaskView";
    case TaskType::SignUpGoogle:
      return "Campaigns/GoogleSignUpTaskView";
    case TaskType::OkxVerify:
      return "Campaigns/OkxVerifyTaskView";
    case TaskType::SignUpBinance:
      return "Campaigns/BinanceVerifyTaskView";
    case TaskType::EnterPayId:
      return "Campaigns/BinanceIdLinkTaskView";
    case TaskType::FirstTrade:
      return "Campaigns/BinanceFirstTradeTaskView";
    case TaskType::ZiveDuvodAccountCreation:
      return "Campaigns/ZiveDuvodAccountCreationView";
    case TaskType::ZiveDuvodEarnAsAge:
      return "Campaigns/ZiveDuvodEarnAsAgeTaskView";
    default:
      return nullptr;
  }
}

// Waits until the element's activation has finished, so that the caller reads a settled status.
// The QPointer turns null if the element is destroyed meanwhile, and the result is then null too.
engine::Task<BaseTaskElement*> Decided(QPointer<BaseTaskElement> element, engine::Task<> activation) {
  co_await activation;
  co_return element;
}

}  // namespace

void TasksContainer::Activate() {
  isLoading = true;
  showsCloseButton = false;
  SetActive(true);
  ArrangeRelatedTaskObjects();
}

void TasksContainer::Deactivate() {
  SetActive(false);
  DeactivateElements();
}

engine::Routine TasksContainer::RearrangeOnClaim() {
  DeactivateElements();
  // Gives the old rows time to go: their shrinking takes 0.2 seconds, which fits into this 0.3.
  co_await RealSeconds(REARRANGE_DELAY);
  co_await ArrangeRelatedTaskObjects();
}

std::optional<engine::Task<BaseTaskElement*>> TasksContainer::CreateTaskElements(const tasks::BoundTasks& bound) {
  // Arrangements can overlap, as each waits for its tasks before it gets here. Clearing again
  // makes the later one replace the rows instead of adding to them.
  DeactivateElements();
  taskCount = static_cast<int>(bound.size());
  // Types without a template share one look, chosen by the count: a single task gets the whole
  // card, three tasks get rows.
  const TaskType generic = bound.size() > 1 ? TaskType::GenericTask : TaskType::GenericSingleTask;
  std::optional<engine::Task<BaseTaskElement*>> first;
  for (const BoundTask& one : bound) {
    auto activation = ActivateTaskElement(one, TemplateOf(one.task.TaskType) ? one.task.TaskType : generic);
    // Keeps the activation of the topmost element that could be made. It stays empty for an empty
    // list, which the caller must expect.
    if (!first) first = std::move(activation);
  }
  isLoading = false;
  return first;
}

std::optional<engine::Task<BaseTaskElement*>> TasksContainer::ActivateTaskElement(const BoundTask& bound,
                                                                                  TaskType look) {
  BaseTaskElement* element = GetTaskElement(look);
  if (!element) return std::nullopt;
  activeElements_.emplace_back(look, element);
  // The column follows the order of its children.
  engine::BringToFront(element);
  return Decided(element, element->Activate(bound));
}

BaseTaskElement* TasksContainer::GetTaskElement(TaskType look) {
  // Extracting takes the element out of the cache, so it cannot be handed out for two tasks at
  // once.
  if (const auto cached = cachedElements_.extract(look)) return cached.mapped();
  return engine::Instantiate<BaseTaskElement>(TemplateOf(look), elementsContainer, {{"visible", false}});
}

void TasksContainer::DeactivateElements() {
  for (const auto& [look, element] : activeElements_) {
    element->Deactivate();
    // Cached at once, even if the element is still playing its vanishing.
    cachedElements_.emplace(look, element);
  }
  activeElements_.clear();
}

engine::Task<std::optional<tasks::BoundTasks>> C2ATasksContainer::GetTasksWithStatutes() {
  return GameTaskManager::GetTasksWithStatuses(LiveEventType::C2ATasks);
}

engine::Routine C2ATasksContainer::ArrangeRelatedTaskObjects() {
  const auto bound = co_await GetTasksWithStatutes();
  const auto first = bound ? CreateTaskElements(*bound) : std::nullopt;
  if (!first) {
    // With no tasks, or none loaded, there is no first row to judge by, and the player must still
    // be able to leave.
    showsCloseButton = true;
    co_return;
  }
  // A new player is led into a first game before being let off. The first row's own state says so, as a row that
  // waits for another task is locked whatever its status.
  const BaseTaskElement* element = co_await *first;
  // An element that is gone counts as Claimable, which shows the close button. A first row that is
  // Locked or Produceable keeps it hidden.
  const auto state = element ? element->TaskStatus() : BaseTaskElement::Claimable;
  showsCloseButton = state != BaseTaskElement::Locked && state != BaseTaskElement::Produceable;
}

void C2ATasksContainer::Close() {
  CampaignTaskManager::Instance()->DeactivateCanvas(platform::Navigator::Current().CheckGamesPageOnBoardings);
}

void C2ATasksContainer::SmoothSnapTo(QQuickItem* target) {
  // Leaves 50 above the target and never scrolls past the top: a row at 200 scrolls to 150, one at
  // 30 to 0.
  engine::tween::Property(scrollRect, "contentY", std::max<qreal>(0, target->y() - SNAP_MARGIN), SNAP_TIME)
      .Ease(QEasingCurve::OutCubic);
}

void CashbackTasksContainer::Activate() {
  // The campaign must be in place before the base's Activate, which starts the arrangement that
  // filters by its id. Without a current campaign an empty one is used.
  campaign_ = CampaignTaskManager::Instance()->CurrentCampaign().value_or(backend::Campaign{});
  brandName = campaign_.CampaignName;
  isCashback = campaign_.CampaignRewardType == backend::CampaignRewardType::CASHBACK;
  earnAmount = engine::NumberText(campaign_.UpToRewardAmount, engine::Culture::Device) + campaign_.MoneyType;
  taskCount = 0;
  TasksContainer::Activate();
  LoadTitleImage();
  Play(slideIn);
}

engine::Routine CashbackTasksContainer::LoadTitleImage() {
  // Lowered first, so that the picture of the campaign shown before does not appear under the new
  // name while the new one loads.
  hasTitleImage = false;
  hasTitleImage = co_await foundation::WebTextureLoader::SetAsync(titleImage, campaign_.TitleImage());
}

engine::Task<std::optional<tasks::BoundTasks>> CashbackTasksContainer::GetTasksWithStatutes() {
  const std::vector events{LiveEventType::Campaigns, LiveEventType::C2ATasks};
  // Copied before the await: the container may be activated for another campaign meanwhile, and
  // this request should still filter by the one it began with.
  const int campaignId = campaign_.CampaignId;
  auto bound = co_await GameTaskManager::GetTasksWithStatuses(events);
  if (bound) std::erase_if(*bound, [campaignId](const BoundTask& one) { return one.task.CampaignId != campaignId; });
  co_return bound;
}

engine::Routine CashbackTasksContainer::ArrangeRelatedTaskObjects() {
  const auto bound = co_await GetTasksWithStatutes();
  // Shown whether or not the tasks could be loaded, so a failed request does not trap the player
  // on the page.
  showsCloseButton = true;
  if (!bound) co_return;
  if (campaign_.CampaignName != backend::CampaignsProvider::BinanceCampaignName) {
    CreateTaskElements(*bound);
    co_return;
  }

  // The rest of the exchange's chain belongs to the call-to-action list.
  const auto signUp =
      std::ranges::find(*bound, TaskType::SignUpBinance, [](const BoundTask& one) { return one.task.TaskType; });
  if (signUp != bound->end()) ActivateTaskElement(*signUp, TaskType::GenericSingleTask);
  // Counts all of the campaign's tasks, not just the card shown: with four tasks, one of them the
  // sign-up, there is one card and a count of 4.
  taskCount = static_cast<int>(bound->size());
  isLoading = false;
}

void CashbackTasksContainer::Close() {
  CashbackPageAnalyticsHelper::SendCampaignTasksBackClickEvent(campaign_.CampaignName);
  CampaignTaskManager::Instance()->DeactivateCanvas();
}

}  // namespace campaigns
