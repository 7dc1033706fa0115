#pragma once

#include "engine/scene/component.h"
#include "rewards/jackpot/jackpot_animation.h"
#include "rewards/jackpot/jackpot_leaderboard_page.h"
#include "rewards/jackpot/jackpot_manager.h"
#include "rewards/jackpot/tasks_page.h"

namespace rewards {

enum class JackpotPages { JackpotLeaderboard = 1, Tasks };

// The jackpot's window: its two tabs, and the draw.
class JackpotCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(int, tickets)
  SHOWN(bool, isSpinning)
  SHOWN(bool, isRequesting)
  AUTHORED(rewards::JackpotManager*, jackpotManager)
  AUTHORED(ui::Button*, closeButton)
  AUTHORED(ui::Button*, jackpotPageButton)
  AUTHORED(ui::Button*, tasksPageButton)
  AUTHORED(rewards::JackpotLeaderboardPage*, jackpotLeaderboardPage)
  AUTHORED(rewards::TasksPage*, tasksPage)
  AUTHORED(rewards::JackpotAnimation*, jackpotAnimation)
  // A glow over the window's ground, which a press puts out for the rest of the run.
  AUTHORED(ui::Button*, brightEffectButton)
  AUTHORED(QObject*, opening)
  AUTHORED(QObject*, closing)
  AUTHORED(QObject*, confetti)

 public:
  engine::Routine ActivateCanvas();
  engine::Task<> DeactivateCanvas();

 protected:
  void OnCreated() override;

 private:
  void PageActivation(JackpotPages page);
  void CloseBrightPage();
  void SetSpinning(bool isOn);
  void JackpotPageButtonAction();
  void TasksPageButtonAction();
  engine::Task<> PlayJackpotButtonAction();
  engine::Routine OnClaimAnimationCompletedAction();

  bool confettisCanPop_ = true;
  bool isClosing_ = false;
};

}  // namespace rewards
