#pragma once

#include "games/ball/rules/piece.h"

namespace ball {

// The money pickup, perhaps under ice that the first hit breaks.
class MoneyPickup : public Piece {
 public:
  MoneyPickup(Pitch& pitch, float radius, float spawnAnimationTime);

  void OnCollision(Ball& ball, QVector2D direction, const std::optional<ContactPoint>& contact) override;
  // It goes back by itself after that many seconds unless collected before.
  void Spawn(QVector2D position, float lifetime);
  void ActivateIceObject(bool isActive);
  void ReturnToPool();
  bool IsIceActive() const { return isIceActive_; }

 private:
  const float spawnAnimationTime_;
  bool isIceActive_ = false;
  engine::Tween lifetime_;
};

}  // namespace ball
