#pragma once

#include "engine/scene/component.h"

namespace ui {

// Covers the screen but for a hole, and takes every press outside that. The hole follows `target`, or else is `area`.
class CutOut : public engine::Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(CutOutBase)
  TUNED(QQuickItem*, target)
  TUNED(QRectF, area)
  TUNED(qreal, padding, 16)
  // Off, it takes the presses in the hole too.
  TUNED(bool, letsThrough, true)
  SHOWN(QRectF, hole)

 public:
  explicit CutOut(QQuickItem* parent = nullptr);

  bool contains(const QPointF& point) const override;

  // A tap that it took.
  engine::Event<> OnTap;

 protected:
  void OnEnabled() override { OnFrame(); }
  void OnFrame() override;

  void mousePressEvent(QMouseEvent*) override {}
  void mouseReleaseEvent(QMouseEvent*) override;
  void wheelEvent(QWheelEvent*) override {}
};

}  // namespace ui
