/*
 * Starts and ends a cell's spell as a money cell, with a countdown that clears the flag when time
 * is up.
 */
#include "games/wordblock/board/cell.h"

#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace wordblock {

void Cell::SetConditionalRewardCell(float seconds) {
  // The old countdown has to go first, or its end would clear the flag of the new spell.
  countdown_.Kill();
  if (!marker_) marker_ = engine::Instantiate("Wordblock/MoneyMarker", this, {{"cell", QVariant::fromValue(this)}});
  isConditionalRewardCell = true;
  showsMoneyIcon = true;
  moneyTimeUsed = 0;
  countdown_ =
      engine::tween::To(this, moneyTimeUsed, 1, seconds).Ease(QEasingCurve::Linear).Unscaled().OnComplete(this, [this] {
        isConditionalRewardCell = false;
      });
}

void Cell::DisableConditionalRewardCell() {
  countdown_.Kill();
  isConditionalRewardCell = false;
}

}  // namespace wordblock
