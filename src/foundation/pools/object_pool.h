#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <algorithm>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/items.h"
#include "engine/scene/scene.h"

namespace foundation {

// What an ObjectPool<T> keeps.
template <class T>
class IPooled {
 public:
  virtual ~IPooled() = default;

  // Once, for an object that is made in advance; one made by a pull goes without.
  virtual void Initialize() {}
  // At every pull.
  virtual void Initialize(engine::Callback<T*> returnAction) = 0;
  virtual void ReturnToPool() = 0;
};

// A stack of hidden items, kept as a member of their manager. T is an item that is an IPooled of itself or of a base,
// such as a PoolObject. The items belong to `parent`.
template <class T>
class ObjectPool : public QObject {
 public:
  ObjectPool(QQmlComponent* source, QQuickItem* parent, int numToSpawn = 0)
      : ObjectPool(source, {}, {}, parent, numToSpawn) {}

  ObjectPool(QQmlComponent* source, engine::Callback<T*> pullObject, engine::Callback<T*> pushObject,
             QQuickItem* parent, int numToSpawn = 0)
      : source_(source), parent_(parent), pullObject_(std::move(pullObject)), pushObject_(std::move(pushObject)) {
    Spawn(numToSpawn, parent);
  }

  int PooledCount() const {
    return static_cast<int>(std::ranges::count_if(idle_, [](const QPointer<T>& object) { return !object.isNull(); }));
  }

  void Spawn(int number, QQuickItem* parent) {
    for (int made = 0; made < number; ++made) {
      T* object = engine::Instantiate<T>(source_.data(), parent);
      if (!object) return;
      idle_.emplace_back(object);
      object->setVisible(false);
      AsPooled(*object).Initialize();
    }
  }

  // The one pushed last, or a new one. Null, and logged, only when the template is broken.
  T* Pull() {
    std::erase(idle_, nullptr);
    T* object = idle_.empty() ? engine::Instantiate<T>(source_.data(), parent_.data()) : idle_.back().data();
    if (!object) return nullptr;
    if (!idle_.empty()) idle_.pop_back();

    // The host that it was last pulled to may have gone.
    if (!object->parentItem()) object->setParentItem(parent_);
    object->setVisible(true);
    AsPooled(*object).Initialize({this, [this](auto* returned) { Push(static_cast<T*>(returned)); }});
    pullObject_(object);
    return object;
  }

  // Centred on a point of the canvas.
  T* Pull(QPointF position) {
    T* object = Pull();
    if (object) engine::SetCanvasCentre(object, position);
    return object;
  }

  T* Pull(QPointF position, qreal degreesClockwise) {
    T* object = Pull(position);
    if (object) object->setRotation(degreesClockwise);
    return object;
  }

  // Put where `host` is, then made its child with the x and y that this gave it.
  T* Pull(QQuickItem* host) {
    if (!host) return Pull();
    T* object = Pull(engine::CanvasCentre(host));
    if (object) object->setParentItem(host);
    return object;
  }

  // Pushing an idle object does nothing, or two pulls would both get it.
  void Push(T* object) {
    if (!object || std::ranges::find(idle_, object, &QPointer<T>::data) != idle_.end()) return;
    idle_.emplace_back(object);
    object->setVisible(false);
    pushObject_(object);
  }

 private:
  template <class Base>
  static IPooled<Base>& AsPooled(IPooled<Base>& object) {
    return object;
  }

  QPointer<QQmlComponent> source_;
  QPointer<QQuickItem> parent_;
  engine::Callback<T*> pullObject_;
  engine::Callback<T*> pushObject_;
  std::vector<QPointer<T>> idle_;
};

}  // namespace foundation
