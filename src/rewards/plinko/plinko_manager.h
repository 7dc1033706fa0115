#pragma once

#include "engine/scene/component.h"
#include "rewards/plinko/plinko_board_controller.h"
#include "rewards/plinko/plinko_tasks_controller.h"
#include "ui/controls/button.h"

namespace rewards {

enum class PlinkoTabs { None = -1, Plinko, Tasks };

// An alternative to the jackpot's draw, which the hub does not offer.
class PlinkoManager : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  // The two task tabs show the same list.
  SHOWN(bool, isWeeklyTab)
  AUTHORED(rewards::PlinkoBoardController*, board)
  AUTHORED(rewards::PlinkoTasksController*, tasksController)
  AUTHORED(ui::Button*, boardTab)
  AUTHORED(ui::Button*, tasksTab)
  AUTHORED(ui::Button*, dailyTab)
  AUTHORED(ui::Button*, weeklyTab)
  AUTHORED(ui::Button*, exitButton)

 public:
  void ActivatePanel();
  void DeactivatePanel() { SetActive(false); }

 protected:
  void OnCreated() override;

 private:
  // Refused while a ball is in play.
  void ActivateTab(PlinkoTabs tab);
};

}  // namespace rewards
