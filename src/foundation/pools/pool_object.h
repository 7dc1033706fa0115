#pragma once

#include "engine/scene/component.h"
#include "foundation/pools/object_pool.h"

namespace foundation {

// A pooled effect that goes back by itself, at the scale it was made with.
class PoolObject : public engine::Component, public foundation::IPooled<PoolObject> {
  Q_OBJECT
  QML_ELEMENT
  // Seconds of game time after a pull; -1 leaves it out until it is returned.
  TUNED(float, pushToPoolTime, NEVER)

 public:
  static constexpr float NEVER = -1;

  using IPooled::Initialize;
  void Initialize(engine::Callback<PoolObject*> returnAction) override;
  void ReturnToPool() override;

 protected:
  void OnCreated() override { defaultScale_ = scale(); }

 private:
  engine::Routine ReturnInTime();

  engine::Callback<PoolObject*> returnToPool_;
  qreal defaultScale_ = 1;
};

}  // namespace foundation
