/*
 * Paints the track as a full turn and the clamped value over it, again whenever one of the four
 * properties changes.
 */
#include "ui/progress/radial_fill.h"

#include <QPainter>

namespace ui {

RadialFill::RadialFill(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  for (const auto changed : {&RadialFill::valueChanged, &RadialFill::thicknessChanged, &RadialFill::colorChanged,
                             &RadialFill::trackColorChanged}) {
    connect(this, changed, this, [this] { update(); });
  }
}

void RadialFill::paint(QPainter* painter) {
  Draw(*painter, trackColor, 1);
  Draw(*painter, color, qBound(-1.0, value, 1.0));
}

void RadialFill::Draw(QPainter& painter, const QColor& colour, qreal fraction) const {
  constexpr int TURN = 360 * 16;
  // Qt counts sixteenths of a degree, anticlockwise from three o'clock, so a quarter is -1440,
  // begun at +1440, the top.
  const int span = qRound(-fraction * TURN);
  if (span == 0 || colour.alpha() == 0) return;

  // The pen straddles its path: a thickness of 16 needs 8 inside the edge, plus 1 to spare.
  const qreal inset = thickness / 2 + 1;
  const QRectF circle = boundingRect().adjusted(inset, inset, -inset, -inset);
  if (thickness > 0) {
    painter.setPen(QPen(colour, thickness, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(circle, TURN / 4, span);
  } else {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPie(circle, TURN / 4, span);
  }
}

}  // namespace ui
