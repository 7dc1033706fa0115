/*
 * Keeps a hole over its target each frame, and uses contains to let presses through there.
 */
#include "ui/tutorial/cut_out.h"

#include "engine/input/input.h"

namespace ui {

CutOut::CutOut(QQuickItem* parent) : Component(parent) { setAcceptedMouseButtons(Qt::LeftButton); }

bool CutOut::contains(const QPointF& point) const {
  // Back to the bare target: 120 wide, its hole is 152 at a padding of 16, and the rim still takes
  // presses.
  const QRectF opening = (*hole).adjusted(padding, padding, -padding, -padding);
  return opacity() > 0 && Component::contains(point) && !(letsThrough && opening.isValid() && opening.contains(point));
}

void CutOut::OnFrame() {
  const QRectF around = target ? target->mapRectToItem(this, {{}, target->size()}) : area;
  // An empty target gives a hole of no size, not one made of padding alone.
  hole =
      around.isEmpty() ? QRectF(around.topLeft(), QSizeF(0, 0)) : around.adjusted(-padding, -padding, padding, padding);
}

void CutOut::mouseReleaseEvent(QMouseEvent*) {
  if (engine::input::Reaches(this)) OnTap.Raise();
}

}  // namespace ui
