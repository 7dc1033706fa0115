/*
 * Hands a pooled object back through the callback it was given, on request or after a delay, with
 * its scale restored first.
 */
#include "foundation/pools/pool_object.h"

namespace foundation {

void PoolObject::Initialize(engine::Callback<PoolObject*> returnAction) {
  returnToPool_ = std::move(returnAction);
  if (pushToPoolTime != NEVER) ReturnInTime();
}

void PoolObject::ReturnToPool() {
  setScale(defaultScale_);
  returnToPool_(this);
}

engine::Routine PoolObject::ReturnInTime() {
  co_await Seconds(pushToPoolTime);
  ReturnToPool();
}

}  // namespace foundation
