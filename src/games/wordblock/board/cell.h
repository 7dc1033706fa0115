#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace wordblock {

// One square of the board, which may be a money cell for a while.
class Cell : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isHovered)
  SHOWN(bool, isPulsing)
  SHOWN(bool, isConditionalRewardCell)
  SHOWN(bool, showsMoneyIcon)
  SHOWN(float, moneyTimeUsed)  // from 0 to 1

 public:
  void SetConditionalRewardCell(float seconds);
  void DisableConditionalRewardCell();

 private:
  engine::Tween countdown_;
  QPointer<QQuickItem> marker_;  // made at first need
};

}  // namespace wordblock
