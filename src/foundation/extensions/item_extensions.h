#pragma once

#include <QQuickItem>
#include <type_traits>
#include <vector>

#include "engine/scene/items.h"

// Each setter changes one thing and gives its item back.
namespace foundation {

// Of its colour; of its opacity when it has none, as a picture does.
QQuickItem* SetAlpha(QQuickItem* item, qreal alpha);
QQuickItem* SetImageWidth(QQuickItem* image, qreal width);
QSizeF ReturnSpriteSizeDelta(QSize spritePixels, qreal pixelsPerUnit = 1);
QQuickItem* SetMoneyWithDollarIcon(QQuickItem* text, const QString& amount);

// These place the item's centre, with y down: on the canvas, or (local) in its parent. Depth is the stacking order.
QQuickItem* SetPositionX(QQuickItem* item, qreal x);
QQuickItem* SetPositionY(QQuickItem* item, qreal y);
QQuickItem* SetPositionZ(QQuickItem* item, qreal z);
QQuickItem* SetLocalPositionX(QQuickItem* item, qreal x);
QQuickItem* SetLocalPositionY(QQuickItem* item, qreal y);
QQuickItem* SetLocalPositionZ(QQuickItem* item, qreal z);
QQuickItem* SetScaleX(QQuickItem* item, qreal scale);
QQuickItem* SetScaleY(QQuickItem* item, qreal scale);

namespace detail {
template <class T>
void CollectInterfaces(QQuickItem* item, std::vector<T*>& found) {
  static_assert(std::is_abstract_v<T>, "Specified type is not an interface!");
  if (auto* match = dynamic_cast<T*>(item)) found.push_back(match);
  for (QObject* part : item->children()) {
    if (auto* match = dynamic_cast<T*>(part); match && !qobject_cast<QQuickItem*>(part)) found.push_back(match);
  }
}
}  // namespace detail

// Among the item itself and those of its child objects that are not items.
template <class T>
std::vector<T*> GetInterfaces(QQuickItem* item) {
  std::vector<T*> found;
  if (item) detail::CollectInterfaces(item, found);
  return found;
}

template <class T>
std::vector<T*> GetInterfacesInChildren(QQuickItem* item) {
  std::vector<T*> found;
  for (QQuickItem* below : engine::FindBelow<QQuickItem>(item)) detail::CollectInterfaces(below, found);
  return found;
}

template <class T>
T* GetInterface(QQuickItem* item) {
  const auto found = GetInterfaces<T>(item);
  return found.empty() ? nullptr : found.front();
}

template <class T>
T* GetInterfaceInChildren(QQuickItem* item) {
  const auto found = GetInterfacesInChildren<T>(item);
  return found.empty() ? nullptr : found.front();
}

}  // namespace foundation
