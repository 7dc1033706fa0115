/*
 * Runs a money pickup that is reused from a pool: Spawn shows it for a limited time, and a touch
 * or the end of that time sends it back through ReturnToPool. Ice takes one extra touch to break.
 */
#include "games/ball/rules/money_pickup.h"

#include "engine/tween/tweens.h"
#include "games/ball/rules/pitch.h"

namespace ball {

MoneyPickup::MoneyPickup(Pitch& pitch, float radius, float spawnAnimationTime)
    : Piece(pitch, "money"), spawnAnimationTime_(spawnAnimationTime) {
  sprite.order = 4;
  sprite.isShown = false;
  MakeBody({.shapes = {engine::physics2d::Circle{radius}}, .isTrigger = true});
}

void MoneyPickup::Spawn(QVector2D position, float lifetime) {
  engine::tween::KillAll(this);
  SetUniformScale(0);
  Place(position);
  SetShown(true);
  Tween(0, 1, spawnAnimationTime_, [this](float scale) { SetUniformScale(scale); }).Ease(QEasingCurve::OutBack);
  engine::DelayedCall(this, spawnAnimationTime_ / 3, [this] { pitch_.OnEffect.Raise(Effect::StarSpawn, Position()); });
  lifetime_ = engine::DelayedGameCall(this, lifetime, [this] { ReturnToPool(); });
}

void MoneyPickup::ActivateIceObject(bool isActive) {
  isIceActive_ = isActive;
  sprite.variant = isActive ? 1 : 0;
}

void MoneyPickup::OnCollision(Ball&, QVector2D, const std::optional<ContactPoint>&) {
  if (!pitch_.Pickups().IsOut(*this)) return;
  if (isIceActive_) {
    ActivateIceObject(false);
    pitch_.OnEffect.Raise(Effect::IceBreak, Position());
    return;
  }
  pitch_.OnEffect.Raise(Effect::MoneyCollect, Position());
  // Raised before the return, so listeners still find the pickup shown and in its place.
  pitch_.OnMoneyCollected.Raise(this);
  ReturnToPool();
}

void MoneyPickup::ReturnToPool() {
  // A refused return stops here, so the clean-up runs only when the pool takes the pickup back.
  if (!pitch_.Pickups().Return(*this)) return;
  engine::tween::KillAll(this);
  SetShown(false);
  SetUniformScale(1);
  // Without this a frozen pickup that timed out would come back frozen.
  ActivateIceObject(false);
}

}  // namespace ball
