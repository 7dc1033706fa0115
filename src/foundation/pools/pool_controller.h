#pragma once

#include <QQmlComponent>
#include <QQmlListProperty>
#include <vector>

#include "engine/scene/component.h"

namespace foundation {

class PoolController;

// What the root of a PoolController's template is, beside an item. It decides itself what being handed out looks like.
class IPoolable {
 public:
  virtual ~IPoolable() = default;

  virtual bool Available() const = 0;
  // Of its pool.
  virtual QString Name() const = 0;
  QQuickItem* SceneObject() { return dynamic_cast<QQuickItem*>(this); }

  virtual void Initialize(PoolController*) {}
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
};

// PoolableData { name: "Tile"; initialCount: 40; source: TileView {} }
class PoolableData : public QObject {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(QString, name)
  TUNED(QQmlComponent*, source)
  TUNED(int, initialCount)
  // Where idle elements lie. The controller makes one when none is given.
  TUNED(QQuickItem*, idleParent)

 public:
  // In the order made.
  std::vector<IPoolable*> Objects() const;

 private:
  friend class PoolController;

  std::vector<QPointer<QQuickItem>> objects_;
};

// Named pools, which are listed as its children. It owns their elements wherever those are shown.
class PoolController : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlListProperty<foundation::PoolableData> poolableData READ PoolList)
  Q_CLASSINFO("DefaultProperty", "poolableData")

 public:
  // Over at the end of the first frame in which the pools are built.
  engine::Task<> Initialize();

  // The first available element, or a new one, centred on `position`: in its parent when `local`, else on the canvas.
  // Null for an unknown pool, or for elements that are no T.
  template <class T>
  T* GetObject(const QString& poolName, QQuickItem* parent = nullptr, QPointF position = {}, bool local = true) {
    const auto fits = [](IPoolable* element) { return dynamic_cast<T*>(element) != nullptr; };
    return dynamic_cast<T*>(HandOut(poolName, parent, position, local, fits));
  }

  void Recycle(IPoolable* poolable);
  // Those that are handed out.
  void RecycleAll();
  // Every element of the pool, also the available ones.
  void RecycleType(const QString& poolName);

  PoolableData* GetPoolableData(const QString& poolName) const;
  PoolableData* GetPoolableData(const IPoolable& poolable) const { return GetPoolableData(poolable.Name()); }
  QQuickItem* GetParent(const QString& poolName) const;
  QQuickItem* GetParent(const IPoolable& poolable) const { return GetParent(poolable.Name()); }
  IPoolable* CreateObject(PoolableData& pool, QQuickItem* parent);

 protected:
  void OnCreated() override;

 private:
  QQmlListProperty<PoolableData> PoolList() { return {this, &pools_}; }
  IPoolable* HandOut(const QString& poolName, QQuickItem* parent, QPointF position, bool local,
                     bool (*fits)(IPoolable*));

  QList<PoolableData*> pools_;
  bool isInitialized_ = false;
};

}  // namespace foundation
