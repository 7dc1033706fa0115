/*
 * Searches the item tree under the stage's canvas and judges whether a tap would land. Matches
 * resolves a Target into items, VisiblePart cuts an item down to what canvas and clips leave of
 * it, and Obstacle asks the input system what takes a press at the middle of that part. Nothing is
 * kept between calls: each one walks the live tree, so the pointers it returns hold only while
 * those items exist.
 */
#include "tests/robot/sight.h"

#include "engine/input/input.h"
#include "engine/scene/items.h"

namespace robot::sight {
namespace {

constexpr qreal FAINTEST = 0.02;

QQuickItem* Canvas() { return engine::Stage::Current().Canvas(); }

// isVisible already covers the ancestors, but opacity is the item's own. Callers must therefore
// test the ancestors too: Collect does so on its way down, IsShown on its way up.
bool IsHidden(const QQuickItem* item) { return !item->isVisible() || item->opacity() < FAINTEST; }

bool IsShown(const QQuickItem* item) {
  if (!item || !item->window() || engine::IsCollapsed(item)) return false;
  while (item && !IsHidden(item)) item = item->parentItem();
  return item == nullptr;
}

// A hidden item ends its whole branch, while a collapsed one is only left out itself and its
// children are still visited. Parents come before their children.
template <class Test>
void Collect(QQuickItem* item, const Test& test, std::vector<QQuickItem*>& found) {
  if (IsHidden(item)) return;
  if (test(item) && !engine::IsCollapsed(item)) found.push_back(item);
  for (QQuickItem* child : item->childItems()) Collect(child, test, found);
}

QString OwnText(const QQuickItem* item) {
  const bool holdsText =
      item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
  return holdsText ? item->property("text").toString() : QString();
}

// A list keeps its spare rows beyond its ends, where nobody can scroll to them.
bool IsSpareRow(const QQuickItem* item) {
  for (; item; item = item->parentItem()) {
    // A row's parent is the view's content item, and the view is one step above that.
    const QQuickItem* view = item->parentItem() ? item->parentItem()->parentItem() : nullptr;
    if (!view || !view->inherits("QQuickItemView") || !view->property("reuseItems").toBool()) continue;
    const QVariant index = item->property("index");
    QQuickItem* current = nullptr;
    if (index.isValid() && QMetaObject::invokeMethod(const_cast<QQuickItem*>(view), "itemAtIndex",
                                                     Q_RETURN_ARG(QQuickItem*, current), Q_ARG(int, index.toInt()))) {
      // A pooled row keeps its old index, so the view answers that index with another item or with
      // null. The climb goes on past a current row, since its list may itself sit in a spare row
      // of an outer one.
      if (current != item) return true;
    }
  }
  return false;
}

}  // namespace

std::vector<QQuickItem*> Matches(const Target& target) {
  std::vector<QQuickItem*> found;
  if (!target.text.isEmpty()) {
    Collect(
        Canvas(), [&](const QQuickItem* item) { return OwnText(item) == target.text; }, found);
  } else if (!target.path.isEmpty()) {
    found = {Canvas()};
    for (const QString& name : target.path.split('/')) {
      // Each name narrows the last result at any depth: "Trivia/Easy" finds what is called Trivia,
      // then every Easy below it. The exchange empties found, so that only the last name's items
      // remain.
      for (QQuickItem* scope : std::exchange(found, {})) {
        Collect(
            scope, [&](const QQuickItem* item) { return item != scope && item->objectName() == name; }, found);
      }
    }
  } else if (IsShown(target.item)) {
    found = {target.item};
  }
  std::erase_if(found, &IsSpareRow);
  return found;
}

QRectF VisiblePart(const QQuickItem* item) {
  QRectF part = engine::CanvasRect(item) & Canvas()->boundingRect();
  for (const QQuickItem* above = item->parentItem(); above && above != Canvas(); above = above->parentItem()) {
    if (above->clip()) part &= engine::CanvasRect(above);
  }
  return part;
}

// An item without a size has no area to lose to a clip, so it counts as in view.
bool IsInView(const QQuickItem* item) { return item->size().isEmpty() || !VisiblePart(item).isEmpty(); }

QStringList TextsIn(QQuickItem* item) {
  std::vector<QQuickItem*> labels;
  Collect(
      item, [](const QQuickItem* each) { return !OwnText(each).isEmpty() && IsInView(each) && !IsSpareRow(each); },
      labels);
  QStringList texts;
  for (const QQuickItem* label : labels) texts << OwnText(label);
  return texts;
}

QStringList NamesShown() {
  std::vector<QQuickItem*> named;
  Collect(
      Canvas(), [](const QQuickItem* item) { return !item->objectName().isEmpty() && IsInView(item); }, named);
  QStringList names;
  for (const QQuickItem* item : named) names << item->objectName();
  return names;
}

QString Obstacle(QQuickItem* item) {
  if (VisiblePart(item).isEmpty()) return "it is out of view";
  const QQuickItem* control = engine::input::ControlAt(VisiblePart(item).center());
  if (!engine::input::Reaches(control)) return "input is locked";
  if (!item->isEnabled()) return "it is disabled";

  const bool isControl = item->acceptedMouseButtons().testFlag(Qt::LeftButton) && !item->inherits("QQuickText");
  // With no control there, it is something that a game reads raw touches on.
  if (!control) return isControl ? "it takes no press there" : QString();
  // A press may land on the item, on something inside it, or, for a plain item such as a label, on
  // the control around it. A control whose press goes to its parent counts as covered.
  const bool isOurs = control == item || item->isAncestorOf(control) || (!isControl && control->isAncestorOf(item));
  if (!isOurs) return "it is covered by " + Describe(control);
  const QVariant isInteractable = control->property("interactable");
  // A control without that property passes.
  return isInteractable.isValid() && !isInteractable.toBool() ? "it is not interactable" : QString();
}

std::vector<QQuickItem*> Controls() {
  std::vector<QQuickItem*> found;
  const auto isControl = [](const QQuickItem* item) {
    return item->acceptedMouseButtons().testFlag(Qt::LeftButton) && !item->inherits("QQuickText") && !IsSpareRow(item);
  };
  Collect(Canvas(), isControl, found);
  return found;
}

QString Describe(const Target& target) {
  if (!target.text.isEmpty()) return "the text \"" + target.text + '"';
  return target.path.isEmpty() ? Describe(target.item) : target.path;
}

QString Describe(const QQuickItem* item) {
  if (!item) return "an item that is gone";
  // The class name of a QML type carries a generated suffix: "Card_QMLTYPE_12" becomes "Card".
  QStringList names{item->objectName().isEmpty() ? QString(item->metaObject()->className()).section('_', 0, 0)
                                                 : item->objectName()};
  for (item = item->parentItem(); item; item = item->parentItem()) {
    if (!item->objectName().isEmpty()) names.prepend(item->objectName());
  }
  return names.join('/');
}

}  // namespace robot::sight
