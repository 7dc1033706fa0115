#pragma once

#include "engine/scene/component.h"
#include "engine/scene/list_model.h"
#include "rewards/jackpot/jackpot_claim_overlay.h"
#include "rewards/jackpot/jackpot_tasks.h"

namespace rewards {

// The tasks that pay tickets, under the countdown to the event's end.
class TasksPage : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, timerText)
  SHOWN(bool, isLoading)
  SHOWN(bool, isClaimOnBoarding)
  SHOWN(engine::RowModel*, rows, &rows_)
  AUTHORED(QQuickItem*, list)
  AUTHORED(rewards::JackpotClaimOverlay*, claimOverlay)

 public:
  // Claims the row's task if it is finished, else goes to its game.
  Q_INVOKABLE void press(int index);

  engine::Event<> OnPlayButtonClicked;
  engine::Event<> OnClaimAnimationCompleted;

 protected:
  void OnEnabled() override;

 private:
  engine::Routine CountDown();
  engine::Routine FetchTasks();
  void CheckClaimOnBoarding();
  engine::Task<> Claim(int index);

  tasks::BoundTasks tasks_;
  engine::ListModel<TaskRow> rows_;
};

}  // namespace rewards
