#pragma once

#include "engine/core/settings.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace campaigns {

// Lets task content be dragged up and down, and springs it back within its limits when let go. Its template feeds it
// the drag.
class TaskScrollController : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(QQuickItem*, scrollableContent)
  // Of the content's height above its place, y up: it may rise to upperLimit and sink to lowerLimit.
  TUNED(qreal, upperLimit, engine::Setting("/campaigns/taskScroll/upperLimit", 0.0))
  TUNED(qreal, lowerLimit, engine::Setting("/campaigns/taskScroll/lowerLimit", 0.0))
  TUNED(float, positionResetTime, engine::Setting("/campaigns/taskScroll/positionResetTime", 0.3f))

 public:
  Q_INVOKABLE void OnBeginDrag();
  // By how far the pointer has moved down since the drag began.
  Q_INVOKABLE void OnDrag(qreal offset);
  Q_INVOKABLE void OnEndDrag();

 protected:
  void OnDisabled() override;

 private:
  bool isDragging_ = false;
  qreal startY_ = 0;
  engine::Tween reset_;
};

}  // namespace campaigns
