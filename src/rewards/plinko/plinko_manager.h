#pragma once

#include "engine/scene/component.h"
#include "rewards/plinko/plinko_board_controller.h"
#include "rewards/plinko/plinko_tasks_controller.h"
#include "ui/controls/button.h"

namespace rewards {

enum class PlinkoTabs { None = -1, Plinko, Tasks };
enum class PlinkoTaskTabs { None = -1, Daily, Weekly };

// An alternative to the jackpot's draw, which the hub does not offer.
class PlinkoManager : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  // The two task tabs show the same list.
  SHOWN(bool, isWeeklyTab)
  // Seconds of the fades of the board and of the task list.
  TUNED(float, animSpeed, 0.5f)
  AUTHORED(rewards::PlinkoBoardController*, board)
  AUTHORED(rewards::PlinkoTasksController*, tasksController)
  AUTHORED(ui::Button*, boardTab)
  AUTHORED(ui::Button*, tasksTab)
  AUTHORED(ui::Button*, dailyTab)
  AUTHORED(ui::Button*, weeklyTab)
  AUTHORED(ui::Button*, exitButton)

 public:
  void ActivatePanel();
  void DeactivatePanel();
  // Refused while a ball is in play.
  void ActivateTab(PlinkoTabs tab);
  void ActivateTaskTab(PlinkoTaskTabs tab);

  static inline engine::Event<PlinkoTabs> OnPlinkoTabPressed;
  static inline engine::Event<PlinkoTaskTabs> OnPlinkoTaskTabPressed;

 protected:
  void OnCreated() override;

 private:
  // Shows one of the two, fading it in.
  void Show(engine::Component* content, bool isShown);

  PlinkoTabs activeTab_ = PlinkoTabs::None;
  bool isLocked_ = false;
};

}  // namespace rewards
