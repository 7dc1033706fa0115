/*
 * Declares the fixed pieces that a ball runs into, which share one entry point, OnCollision.
 * Bumpers and portals can also be taken away with ResetBooster and brought back with SpawnBooster,
 * so other code can switch them through the Booster base without knowing which kind it holds.
 * Flippers are driven by touches, matched by side and finger, and edges report walls and goals.
 */
#pragma once

#include "games/ball/rules/piece.h"
#include "games/ball/rules/table.h"

namespace ball {

// A piece that can be taken away and brought back: a bumper or a portal. Not a paid booster.
class Booster : public Piece {
 public:
  using Piece::Piece;
  virtual void ResetBooster() = 0;
  virtual void SpawnBooster() = 0;
  bool IsActive() const { return isActive_; }

 protected:
  // A one-time pad clears this when it is used and checks it before the next launch; SpawnBooster
  // sets it again.
  bool isActive_ = true;
};

class Bumper : public Booster {
 public:
  Bumper(Pitch& pitch, const BumperPlace& place, const BumperData& data);

  void OnCollision(Ball& ball, QVector2D direction, const std::optional<ContactPoint>& contact) override;
  void ResetBooster() override;
  void SpawnBooster() override;
  BumperType Type() const { return type_; }

 private:
  void RedBumperAction(Ball& ball, QVector2D direction);
  void TriangleBumperAction(Ball& ball, QVector2D direction);
  void OneTimeBumperAction(Ball& ball);
  void SelfBump();

  const BumperType type_;
  // Held by reference, so the table data must outlive the bumper. The same goes for the portal and
  // the flipper.
  const BumperData& data_;
  QVector2D defaultScale_{1, 1};
  // Gate of the red bumper: closed from a hit until its own bump animation completes.
  bool isCollidable_ = true;
  engine::Tween bumpTween_;
  engine::Tween oneTimeBumperSequence_;
};

class Portal : public Booster {
 public:
  Portal(Pitch& pitch, const PortalPlace& place, const PortalData& data);

  void OnCollision(Ball& ball, QVector2D direction, const std::optional<ContactPoint>& contact) override;
  void ResetBooster() override;
  void SpawnBooster() override;
  void EnablePortal(bool isEnabled);
  PortalType Type() const { return type_; }
  // Its right-hand side.
  QVector2D ExitDirection() const;
  void SetTarget(Portal* target) { target_ = target; }

 private:
  void TeleportToTarget(Ball& ball);

  const PortalType type_;
  const PortalData& data_;
  // Becomes null by itself if the target portal is destroyed, and a portal without a target does
  // not teleport.
  QPointer<Portal> target_;
  QVector2D defaultScale_{1, 1};
  engine::Tween scaleTween_;
};

enum class TouchArea { Left = 0, Right = 1, None = 2 };

class Flipper : public Piece {
 public:
  Flipper(Pitch& pitch, const FlipperPlace& place, const FlipperData& data);

  void OnCollision(Ball& ball, QVector2D direction, const std::optional<ContactPoint>& contact) override;
  void OnScreenTouch(TouchArea area, int fingerId);
  void OnReleased(int fingerId);
  void ResetPlayer() { Place(basePosition_, defaultDegree_); }
  bool IsUsed() const { return isUsed_; }
  bool IsRightSide() const { return isPlacedRightSide_; }

 private:
  void RotateTo(float degrees, float seconds, const QString& ease);

  const FlipperData& data_;
  const bool isPlacedRightSide_;
  QVector2D basePosition_;
  float defaultDegree_ = 0;
  bool isUsed_ = false;
  // The finger of the last press. It is not cleared on release; isUsed_ tells whether the flipper
  // is held.
  int fingerId_ = -1;
  engine::Tween turn_;
};

// A wall or a goal line.
class Edge : public Piece {
 public:
  Edge(Pitch& pitch, EdgeType type, const engine::physics2d::Shape& shape, QVector2D position, bool isTrigger);

  void OnCollision(Ball& ball, QVector2D direction, const std::optional<ContactPoint>& contact) override;
  const EdgeType type;
};

}  // namespace ball
