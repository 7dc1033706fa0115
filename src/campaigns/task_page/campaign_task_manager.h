#pragma once

#include "campaigns/task_page/tasks_container.h"
#include "foundation/core/scene_singleton.h"

namespace campaigns {

// Both faces of the task page.
class CampaignTaskCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(campaigns::TasksContainer*, cashbackTasksContainer)
  AUTHORED(campaigns::TasksContainer*, c2aTasksContainer)
};

// Opens and closes the task page, which it loads at first use.
class CampaignTaskManager : public engine::Component, public foundation::SceneSingleton<CampaignTaskManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  static inline engine::Event<> OnCampaignTaskClaimedAction;

  // Before anyone else listens for claims, so that they all read fresh statuses.
  void Initialize();
  // A campaign's tasks or, without one, the call-to-action list. Does nothing while the page is open.
  void ActivateCanvas(std::optional<backend::Campaign> campaign);
  void DeactivateCanvas(engine::Callback<> onDeactivated = {});
  // The container on the screen; null while the page is closed.
  TasksContainer* OpenContainer() const { return openContainer_; }
  const std::optional<backend::Campaign>& CurrentCampaign() const { return currentCampaign_; }

 private:
  QPointer<CampaignTaskCanvas> canvas_;
  QPointer<TasksContainer> openContainer_;
  std::optional<backend::Campaign> currentCampaign_;
};

}  // namespace campaigns
