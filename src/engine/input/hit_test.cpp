/*
 * Finds the item that a press at a point would land on, by walking the item tree from the canvas,
 * front to back. The shield walks the same tree to keep Qt's own hit test in step with this one:
 * it becomes the containment mask of collapsed items that take presses, and gives each item its
 * own mask back when destroyed.
 */
#include "engine/input/hit_test.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/items.h"
#include "engine/scene/stage.h"

namespace engine::input {
namespace {

bool TakesPresses(const QQuickItem* item) {
  // A Text accepts the button for the sake of its links, and passes the press on.
  return item->acceptedMouseButtons().testFlag(Qt::LeftButton) && !item->inherits("QQuickText");
}

QQuickItem* ControlUnder(QQuickItem* item, QPointF scenePoint) {
  if (!item->isVisible() || !item->isEnabled() || IsCollapsed(item)) return nullptr;
  const QPointF point = item->mapFromScene(scenePoint);
  // A clipping item hides its children outside the clip too, so the whole branch is skipped.
  if (item->clip() && !item->clipRect().contains(point)) return nullptr;

  QList<QQuickItem*> children = item->childItems();
  // Siblings of equal z keep their order, in which the later one is painted on top; walking
  // backwards then meets the frontmost first.
  std::ranges::stable_sort(children, {}, &QQuickItem::z);
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (QQuickItem* control = ControlUnder(*child, scenePoint)) return control;
  }
  // The item itself comes after its children, and need not contain the point for a child to be
  // hit.
  return TakesPresses(item) && item->contains(point) ? item : nullptr;
}

}  // namespace

QQuickItem* ControlAt(QPointF canvasPoint) {
  QQuickItem* canvas = Stage::Current().Canvas();
  return ControlUnder(canvas, canvas->mapToScene(canvasPoint));
}

CollapsedItemShield::CollapsedItemShield() { Cover(Stage::Current().Canvas()); }

CollapsedItemShield::~CollapsedItemShield() {
  // An item may have been destroyed while the shield was up; its pointer is then null.
  for (const auto& [item, ownMask] : shielded_) {
    if (item) item->setContainmentMask(ownMask);
  }
}

void CollapsedItemShield::Cover(QQuickItem* item) {
  if (!item->isVisible()) return;
  if (TakesPresses(item) && IsCollapsed(item)) {
    shielded_.push_back({item, item->containmentMask()});
    item->setContainmentMask(this);
  }
  for (QQuickItem* child : item->childItems()) Cover(child);
}

}  // namespace engine::input
