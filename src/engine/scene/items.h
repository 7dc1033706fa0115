#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QQuickTransform>
#include <vector>

namespace engine {

// In the coordinates of the item's parent.
QPointF Centre(const QQuickItem* item);
void SetCentre(QQuickItem* item, QPointF centre);

// In canvas units, with y down: the coordinates that all items share.
QPointF CanvasCentre(const QQuickItem* item);
QRectF CanvasRect(const QQuickItem* item);
void SetCanvasCentre(QQuickItem* item, QPointF canvasPoint);
QPointF FromCanvas(const QQuickItem* space, QPointF canvasPoint);
QPointF ToCanvas(const QQuickItem* space, QPointF point);

// A space with y up, as game worlds and authored offsets have, laid on an item, which has y down.
struct WorldSpace {
  QPointF origin;  // where the world's (0, 0) lies on the item
  qreal unit = 1;  // item units to one world unit

  QPointF ToItem(QPointF world) const { return origin + QPointF(world.x(), -world.y()) * unit; }
  QPointF ToWorld(QPointF point) const { return QPointF(point.x() - origin.x(), origin.y() - point.y()) / unit; }

  static WorldSpace CentredOn(const QQuickItem* item, qreal unit = 1) {
    return {{item->width() / 2, item->height() / 2}, unit};
  }
};

// Moves it under another parent without moving it on the screen. Who owns it does not change.
void Reparent(QQuickItem* item, QQuickItem* parent);
int SiblingIndex(const QQuickItem* item);
void SetSiblingIndex(QQuickItem* item, int index);
void BringToFront(QQuickItem* item);

// A scale for each axis, about the item's transform origin and on top of its own `scale`.
class AxisScale : public QQuickTransform {
  Q_OBJECT
  Q_PROPERTY(qreal x READ X WRITE SetX)
  Q_PROPERTY(qreal y READ Y WRITE SetY)

 public:
  // Attached at first use.
  static AxisScale& Of(QQuickItem* item);

  qreal X() const { return x_; }
  qreal Y() const { return y_; }
  void SetX(qreal x);
  void SetY(qreal y);

  void applyTo(QMatrix4x4* matrix) const override;

 private:
  explicit AxisScale(QQuickItem* item);

  QQuickItem* item_;
  qreal x_ = 1;
  qreal y_ = 1;
};

// Whether it has no area on the screen, by its own scale or an ancestor's.
bool IsCollapsed(const QQuickItem* item);

// The item itself and everything under it that is a T, parents first.
template <class T>
std::vector<T*> FindBelow(QQuickItem* item) {
  std::vector<T*> found;
  const auto visit = [&found](const auto& self, QQuickItem* current) -> void {
    if (auto* match = dynamic_cast<T*>(current)) found.push_back(match);
    for (QQuickItem* child : current->childItems()) self(self, child);
  };
  if (item) visit(visit, item);
  return found;
}

// The item itself or its nearest ancestor that is a T.
template <class T>
T* FindAbove(QQuickItem* item) {
  while (item && !dynamic_cast<T*>(item)) item = item->parentItem();
  return dynamic_cast<T*>(item);
}

}  // namespace engine
