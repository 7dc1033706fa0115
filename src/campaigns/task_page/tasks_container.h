#pragma once

#include "backend/api/models/campaigns.h"
#include "campaigns/elements/base_task_element.h"
#include "engine/scene/bitmap.h"

namespace campaigns {

// One face of the task page. It keeps the elements it has made, and uses them again.
class TasksContainer : public engine::Component {
  Q_OBJECT
  QML_ANONYMOUS
  SHOWN(bool, isLoading)
  SHOWN(bool, showsCloseButton)
  SHOWN(int, taskCount)
  AUTHORED(QQuickItem*, elementsContainer)
  AUTHORED(ui::Button*, closeButton)

 public:
  virtual void Activate();
  void Deactivate();
  // What its close button does.
  virtual void Close() = 0;
  // Empties the list, and fills it from fresh statuses.
  engine::Routine RearrangeOnClaim();
  virtual void SmoothSnapTo(QQuickItem* /*target*/) {}

 protected:
  void OnCreated() override { closeButton->OnClick.Listen(this, &TasksContainer::Close); }
  virtual engine::Routine ArrangeRelatedTaskObjects() = 0;
  // The tasks of this face, bound to their statuses; nothing when they cannot be had.
  virtual engine::Task<std::optional<tasks::BoundTasks>> GetTasksWithStatutes() = 0;
  // Over when the first of them has decided its state, which it then holds; nothing when none was made.
  std::optional<engine::Task<BaseTaskElement*>> CreateTaskElements(const tasks::BoundTasks& bound);
  std::optional<engine::Task<BaseTaskElement*>> ActivateTaskElement(const tasks::BoundTask& bound,
                                                                    tasks::TaskType look);

 private:
  BaseTaskElement* GetTaskElement(tasks::TaskType look);
  void DeactivateElements();

  std::multimap<tasks::TaskType, QPointer<BaseTaskElement>> cachedElements_;
  // In the order of their tasks.
  std::vector<std::pair<tasks::TaskType, QPointer<BaseTaskElement>>> activeElements_;
};

class C2ATasksContainer : public campaigns::TasksContainer {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(QQuickItem*, scrollRect)

 public:
  void Close() override;
  void SmoothSnapTo(QQuickItem* target) override;

 protected:
  engine::Routine ArrangeRelatedTaskObjects() override;
  engine::Task<std::optional<tasks::BoundTasks>> GetTasksWithStatutes() override;
};

class CashbackTasksContainer : public campaigns::TasksContainer {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, brandName)
  SHOWN(QString, earnAmount)
  SHOWN(bool, isCashback)
  // False while the picture is still the last brand's.
  SHOWN(bool, hasTitleImage)
  AUTHORED(engine::Bitmap*, titleImage)
  AUTHORED(QObject*, slideIn)

 public:
  void Activate() override;
  void Close() override;

 protected:
  engine::Routine ArrangeRelatedTaskObjects() override;
  engine::Task<std::optional<tasks::BoundTasks>> GetTasksWithStatutes() override;

 private:
  engine::Routine LoadTitleImage();

  backend::Campaign campaign_;
};

}  // namespace campaigns
