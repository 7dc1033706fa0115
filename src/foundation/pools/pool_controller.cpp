/*
 * Keeps named pools of scene items that are made from a template and used again. OnCreated fills
 * each pool that has a source, HandOut takes the first available element or makes another, and
 * Recycle puts one back under its pool's idle parent. Elements stay in objects_ while they are in
 * use, so whether one is free is asked of the element through Available and not noted here.
 */
#include "foundation/pools/pool_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/items.h"
#include "engine/scene/scene.h"

namespace foundation {

std::vector<IPoolable*> PoolableData::Objects() const {
  std::vector<IPoolable*> elements;
  // An item that was destroyed elsewhere leaves a null QPointer, which the cast passes on as null,
  // so it is skipped.
  for (QQuickItem* object : objects_) {
    if (auto* element = dynamic_cast<IPoolable*>(object)) elements.push_back(element);
  }
  return elements;
}

void PoolController::OnCreated() {
  for (PoolableData* pool : pools_) {
    if (!pool->source) continue;
    if (!pool->idleParent) {
      pool->idleParent = new QQuickItem(this);
      pool->idleParent->setObjectName(pool->name);
    }
    for (int made = 0; made < pool->initialCount; ++made) {
      IPoolable* element = CreateObject(*pool, pool->idleParent);
      // A template that gives nothing poolable ends the filling of this pool, not of the others.
      if (!element) break;
      element->Deactivate();
    }
  }
  isInitialized_ = true;
}

engine::Task<> PoolController::Initialize() {
  co_await Until([this] { return isInitialized_; });
  co_await EndOfFrame();
}

IPoolable* PoolController::HandOut(const QString& poolName, QQuickItem* parent, QPointF position, bool local,
                                   bool (*fits)(IPoolable*)) {
  PoolableData* pool = GetPoolableData(poolName);
  if (!pool) return nullptr;

  const auto elements = pool->Objects();
  const auto available = std::ranges::find_if(elements, &IPoolable::Available);
  const bool isNew = available == elements.end();
  // With 2 elements in use and none available, a third is made, straight under the parent it is
  // meant for.
  IPoolable* element = isNew ? CreateObject(*pool, parent ? parent : pool->idleParent.data()) : *available;
  if (!element) return nullptr;
  if (!fits(element)) {
    engine::log::Fault(QString("The pool %1 holds another type than was asked for.").arg(poolName));
    // A new element goes to the idle place; an old one was not touched yet and stays available.
    if (isNew) Recycle(element);
    return nullptr;
  }

  QQuickItem* item = element->SceneObject();
  // The parent that it was last handed to may have gone.
  if (parent || !item->parentItem()) item->setParentItem(parent ? parent : pool->idleParent.data());
  // The parent has to be settled first, because a canvas position is converted into that parent's
  // coordinates.
  engine::SetCentre(item, local ? position : engine::FromCanvas(item->parentItem(), position));
  element->Activate();
  return element;
}

void PoolController::Recycle(IPoolable* poolable) {
  if (!poolable) return;
  poolable->Deactivate();
  QQuickItem* home = GetParent(*poolable);
  engine::Reparent(poolable->SceneObject(), home ? home : this);
}

void PoolController::RecycleAll() {
  for (const PoolableData* pool : pools_) {
    for (IPoolable* element : pool->Objects()) {
      if (!element->Available()) Recycle(element);
    }
  }
}

void PoolController::RecycleType(const QString& poolName) {
  const PoolableData* pool = GetPoolableData(poolName);
  if (!pool) return;
  for (IPoolable* element : pool->Objects()) Recycle(element);
}

PoolableData* PoolController::GetPoolableData(const QString& poolName) const {
  const auto pool = std::ranges::find(pools_, poolName, &PoolableData::name);
  return pool == pools_.end() ? nullptr : *pool;
}

QQuickItem* PoolController::GetParent(const QString& poolName) const {
  if (const PoolableData* pool = GetPoolableData(poolName)) return pool->idleParent;
  engine::log::Error("There is no pool " + poolName);
  return nullptr;
}

IPoolable* PoolController::CreateObject(PoolableData& pool, QQuickItem* parent) {
  QQuickItem* item = engine::Instantiate(pool.source.data(), parent);
  auto* element = dynamic_cast<IPoolable*>(item);
  if (!element) {
    engine::log::Fault(QString("The template of the pool %1 gives nothing poolable.").arg(pool.name));
    engine::Destroy(item);
    return nullptr;
  }
  // The QObject parent owns the element, so the visual parent may go without taking it along.
  item->setParent(this);
  // Entered before Initialize, so that the element can already be found in its pool there.
  pool.objects_.emplace_back(item);
  element->Initialize(this);
  return element;
}

}  // namespace foundation
