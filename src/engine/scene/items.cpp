/*
 * Places, stacks and scales items. Positions pass between parents by way of canvas units, the one
 * space they share, and stacking goes through SetSiblingIndex. AxisScale adds a separate transform
 * that stays with its item as a child object.
 */
#include "engine/scene/items.h"

#include <QMatrix4x4>
#include <algorithm>

#include "engine/scene/stage.h"

namespace engine {

QPointF Centre(const QQuickItem* item) { return item->position() + QPointF(item->width(), item->height()) / 2; }

void SetCentre(QQuickItem* item, QPointF centre) {
  item->setPosition(centre - QPointF(item->width(), item->height()) / 2);
}

// A null space means that the point is in canvas units already, so an item without a parent passes
// through unchanged.
QPointF ToCanvas(const QQuickItem* space, QPointF point) {
  return space ? space->mapToItem(Stage::Current().Canvas(), point) : point;
}

QPointF FromCanvas(const QQuickItem* space, QPointF canvasPoint) {
  return space ? space->mapFromItem(Stage::Current().Canvas(), canvasPoint) : canvasPoint;
}

QPointF CanvasCentre(const QQuickItem* item) { return ToCanvas(item, QPointF(item->width(), item->height()) / 2); }

QRectF CanvasRect(const QQuickItem* item) { return item->mapRectToItem(Stage::Current().Canvas(), {{}, item->size()}); }

void SetCanvasCentre(QQuickItem* item, QPointF canvasPoint) {
  SetCentre(item, FromCanvas(item->parentItem(), canvasPoint));
}

void Reparent(QQuickItem* item, QQuickItem* parent) {
  // Must be read before the parent changes, since the mapping goes through the current parent.
  // Only the centre is kept: the new parent's scale and rotation still apply.
  const QPointF place = ToCanvas(item->parentItem(), Centre(item));
  item->setParentItem(parent);
  SetCanvasCentre(item, place);
}

int SiblingIndex(const QQuickItem* item) {
  return item->parentItem() ? static_cast<int>(item->parentItem()->childItems().indexOf(item)) : 0;
}

void SetSiblingIndex(QQuickItem* item, int index) {
  if (!item->parentItem()) return;
  const QList<QQuickItem*> siblings = item->parentItem()->childItems();
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  const int current = SiblingIndex(item);
  // In A B C D, moving D to 1 puts it before B, and moving A to 2 puts it after C, as the others
  // close the gap that it leaves.
  if (index < current) item->stackBefore(siblings[index]);
  if (index > current) item->stackAfter(siblings[index]);
}

void BringToFront(QQuickItem* item) { SetSiblingIndex(item, std::numeric_limits<int>::max()); }

AxisScale::AxisScale(QQuickItem* item) : QQuickTransform(item), item_(item) {
  prependToItem(item);
  // The transform origin can depend on the size, so a resize changes the matrix too.
  connect(item, &QQuickItem::widthChanged, this, &AxisScale::update);
  connect(item, &QQuickItem::heightChanged, this, &AxisScale::update);
}

AxisScale& AxisScale::Of(QQuickItem* item) {
  auto* scale = item->findChild<AxisScale*>(QString(), Qt::FindDirectChildrenOnly);
  return scale ? *scale : *new AxisScale(item);
}

void AxisScale::SetX(qreal x) {
  if (std::exchange(x_, x) != x) update();
}

void AxisScale::SetY(qreal y) {
  if (std::exchange(y_, y) != y) update();
}

void AxisScale::applyTo(QMatrix4x4* matrix) const {
  const QVector3D origin(item_->transformOriginPoint());
  // A point meets these in reverse order: with the origin at 10 and a scale of 2, x = 30 becomes
  // 20, then 40, then 50.
  matrix->translate(origin);
  matrix->scale(static_cast<float>(x_), static_cast<float>(y_));
  matrix->translate(-origin);
}

bool IsCollapsed(const QQuickItem* item) { return !item->itemTransform(nullptr, nullptr).isInvertible(); }

}  // namespace engine
