#pragma once

#include "engine/scene/component.h"
#include "platform/play/score_popups.h"

namespace wordblock {

// Sparks, trails and pop-ups, in the board's coordinates. Each kind of spark shares one particle system.
class PoolManager : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  // Where score trails fly.
  AUTHORED(QQuickItem*, pointTextTransform)
  AUTHORED(platform::ScorePopups*, popups)

 public:
  // Nothing throws StunStar yet.
  enum Effect { Placement, WordExplosion, Rotation, Respawn, Star, StunStar };
  Q_ENUM(Effect)

  void Throw(Effect effect, QPointF at) { Q_EMIT thrown(effect, at); }
  // The points count when the trail reaches the score.
  engine::Routine SendPoints(QPointF from, int points);
  engine::Routine SendRespawnTrail(QPointF from, QPointF to);
  void ShowGroupSize(QPointF at, int size);

  engine::Event<int> OnMoveCompleted;

 Q_SIGNALS:
  void thrown(int effect, QPointF at);

 private:
  engine::Routine Fly(QPointF from, QPointF to, float seconds, QEasingCurve::Type ease, QString text);

  int popupPlace_ = 0;
};

}  // namespace wordblock
