#pragma once

#include "campaigns/elements/base_task_element.h"
#include "engine/tween/tween.h"

namespace campaigns {

// What every row has. A variant's template puts its own things into it.
class TaskRowParts : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(ui::Button*, claimButton)
  AUTHORED(ui::Button*, produceButton)
  AUTHORED(ui::Button*, viewButton)
};

// A numbered row with a description that folds out.
class GenericTask : public campaigns::BaseTaskElement {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(int, order)
  SHOWN(QString, descriptionTerm)
  SHOWN(QString, claimedAmount)
  SHOWN(bool, isDescriptionOpened)
  AUTHORED(campaigns::TaskRowParts*, parts)
  TUNED(bool, isThereDescription, true)

 public:
  void Deactivate() override;

 protected:
  void OnCreated() override;
  void OnActivated() override;
  engine::Routine ClaimAnimation() override;
  // The base's, and then those of a step of the chain.
  void SendChainClaimEvents(const char* eventName, foundation::AdjustEventType attribution);

 private:
  void ShowDescription();

  engine::Tween scaling_;
};

// A whole card, for a page with a single task.
class GenericSingleTask : public campaigns::BaseTaskElement {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, titleTerm)
  SHOWN(QString, secondTerm)
  SHOWN(QString, thirdTerm)
  AUTHORED(ui::Button*, goToButton)

 public:
  void Deactivate() override;

 protected:
  void OnCreated() override;
  void OnActivated() override;
  engine::Routine ClaimAnimation() override;
};

}  // namespace campaigns
