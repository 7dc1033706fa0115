#pragma once

#include "engine/scene/component.h"
#include "engine/scene/list_model.h"
#include "rewards/jackpot/jackpot_tasks.h"

namespace rewards {

// The jackpot's tasks in their own order, without a celebration.
class PlinkoTasksController : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, timerText)
  SHOWN(engine::RowModel*, rows, &rows_)

 public:
  // Claims the row's task if it is finished, else goes to its game.
  Q_INVOKABLE void press(int index);

  engine::Event<> OnPlayButtonPressed;

 protected:
  void OnEnabled() override;

 private:
  engine::Routine StartCountdown();
  engine::Routine RefreshTasks();
  engine::Task<> ClaimButtonPressed(int index);
  void PlayButtonPressed(int index);

  tasks::BoundTasks tasks_;
  engine::ListModel<TaskRow> rows_;
};

}  // namespace rewards
