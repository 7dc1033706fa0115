#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace wordblock {

enum class CellType { Normal, x2Rewarded, x3Rewarded, NotPlaceable };

// One square of the board, which may be a money cell for a while.
class Cell : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  // The look of its CellType, which no rule reads.
  SHOWN(QString, boostText)
  SHOWN(bool, isNotPlaceable)
  SHOWN(bool, isHovered)
  SHOWN(bool, isPulsing)
  SHOWN(bool, isConditionalRewardCell)
  SHOWN(bool, showsMoneyIcon)
  SHOWN(float, moneyTimeUsed)  // from 0 to 1

 public:
  void SetCellData(CellType type) {
    boostText = type == CellType::x2Rewarded ? "X 2" : type == CellType::x3Rewarded ? "X 3" : "";
    isNotPlaceable = type == CellType::NotPlaceable;
  }
  void SetConditionalRewardCell(float seconds);
  void DisableConditionalRewardCell();

 private:
  engine::Tween countdown_;
  QPointer<QQuickItem> marker_;  // made at first need
};

}  // namespace wordblock
