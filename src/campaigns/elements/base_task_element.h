#pragma once

#include "engine/time/routine.h"
#include "foundation/attribution/adjust_event_type.h"
#include "tasks/bound_tasks.h"
#include "ui/controls/button.h"

namespace campaigns {

// One task on the task page: which state it is in, and its claim.
class BaseTaskElement : public engine::Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(BaseTaskElement)
  QML_UNCREATABLE("A base")

 public:
  enum CampaignTaskStatus { Locked, Claimable, Produceable, Claimed };
  Q_ENUM(CampaignTaskStatus)

 private:
  SHOWN(int, status, Locked)
  SHOWN(bool, isBusy)
  // From a successful claim until its animation has ended.
  SHOWN(bool, isCelebrating)
  SHOWN(QString, rewardAmount)
  SHOWN(bool, isWheelReward)
  // Of the task that it waits for.
  SHOWN(int, dependencyOrder)

 public:
  engine::Task<> Activate(tasks::BoundTask bound);
  virtual void Deactivate();
  // The state it last decided.
  CampaignTaskStatus TaskStatus() const { return static_cast<CampaignTaskStatus>(*status); }

 protected:
  // It is shown by now, in its state. Whatever an earlier task left behind is undone here.
  virtual void OnActivated() = 0;
  virtual void OnProduceButtonClick();
  virtual void OpenRelevantUrl();
  virtual void SendTaskClaimEvent();
  virtual engine::Routine ClaimAnimation() = 0;

  engine::Task<> Claim();
  // Blocks input and shows the spinner while the backend works.
  void SetBusy(bool isNowBusy);
  void SendProduceClickEvent() const;
  // The wallet holds the amount already.
  void PlayRewardEffect(float amount);
  // The task's own term with that prefix, or the general one when it has none.
  QString TermOfTask(const QString& prefix) const;

  const tasks::GameTask& GameTask() const { return bound_.task; }
  const std::optional<tasks::UserTaskStatus>& UserStatus() const { return bound_.status; }

 private:
  tasks::BoundTask bound_;
  // Counts activations and deactivations, so that a wait can tell that the element has moved on.
  int turn_ = 0;
};

// Answers with the amount won, when the wheel has gone.
engine::Task<float> SpinPrizeWheel(int placementId);

}  // namespace campaigns
