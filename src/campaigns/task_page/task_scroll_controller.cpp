/*
 * Moves the content with the pointer and, on release, eases it back between the limits.
 */
#include "campaigns/task_page/task_scroll_controller.h"

#include <algorithm>

#include "engine/tween/tweens.h"

namespace campaigns {

void TaskScrollController::OnBeginDrag() {
  // A spring-back still running would pull against the new drag.
  reset_.Kill();
  isDragging_ = true;
  startY_ = scrollableContent->y();
}

void TaskScrollController::OnDrag(qreal offset) {
  if (isDragging_) scrollableContent->setY(startY_ + offset);
}

void TaskScrollController::OnEndDrag() {
  // The limits are y up, the item's place y down.
  const qreal height = std::clamp(-scrollableContent->y(), lowerLimit, upperLimit);
  // Negated back to y down. With limits 0 and 80, content let go at y -120 has height 120, is held
  // to 80 and moves to y -80.
  reset_ = engine::tween::MoveY(scrollableContent, -height, positionResetTime).Ease(QEasingCurve::OutCubic);
  isDragging_ = false;
}

void TaskScrollController::OnDisabled() {
  reset_.Kill();
  isDragging_ = false;
  scrollableContent->setPosition({0, 0});
}

}  // namespace campaigns
