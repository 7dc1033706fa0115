#pragma once

#include "engine/scene/component.h"
#include "rewards/jackpot/jackpot_prizes.h"
#include "ui/controls/button.h"

namespace rewards {

// A drawn ball rolls out of the machine and shows what it pays.
class JackpotAnimation : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QVariant, prize, QVariant::fromValue(BallPrize{}))
  AUTHORED(QQuickItem*, rewardIcon)
  AUTHORED(ui::Button*, closeButton)
  AUTHORED(QObject*, getBall)
  AUTHORED(QObject*, reveal)
  AUTHORED(QObject*, fadeOut)
  AUTHORED(QObject*, confetti)

 public:
  // Over when the player has closed it.
  engine::Task<> GiveBall(backend::JackpotBall ball, float moneyBefore);

 private:
  engine::Task<> JackpotRewardAnim(backend::JackpotBall ball, float moneyBefore);
};

}  // namespace rewards
