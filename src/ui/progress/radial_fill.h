#pragma once

#include <QtQml/qqml.h>

#include <QColor>
#include <QQuickPaintedItem>

#include "engine/core/properties.h"

namespace ui {

// A ring, or with no thickness a pie, filled clockwise from the top. A negative value fills the other way.
class RadialFill : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  TUNED(qreal, value, 1)
  TUNED(qreal, thickness, 16)
  TUNED(QColor, color, Qt::white)
  TUNED(QColor, trackColor, Qt::transparent)

 public:
  explicit RadialFill(QQuickItem* parent = nullptr);

  void paint(QPainter* painter) override;

 private:
  void Draw(QPainter& painter, const QColor& colour, qreal fraction) const;
};

}  // namespace ui
