#pragma once

#include "engine/core/callback.h"
#include "foundation/pools/pool_object.h"
#include "games/ball/rules/pitch.h"

namespace ball {

class PoolManager;

// The booster helpers come from the pools and go back by themselves. Each keeps the scale it was made with.
class BoosterEffect : public foundation::PoolObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("One of the three helpers")

 public:
  QPointer<PoolManager> pools;

 protected:
  void OnCreated() override;

  qreal creationScale_ = 1;
};

// The big shield of tier 1: it rises from the keeper's end to the pitch's middle and bursts there.
class ShieldBoosterController : public ball::BoosterEffect {
  Q_OBJECT
  QML_ELEMENT
  TUNED(QPointF, defaultPosition)  // on the world
  TUNED(qreal, scaleAmount, 1)
  TUNED(float, scaleUpTime, 0.5f)
  // As long as the pitch waits before its lightning, which goes out without a screen too.
  TUNED(float, riseTime, Pitch::SHIELD_RISE_TIME)

 public:
  engine::Routine Spawn(engine::Callback<> onComplete);
};

// The small shield on each bumper or portal that the lightning switches on again.
class SmallShieldController : public ball::BoosterEffect {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(QQuickItem*, spriteRenderer)
  TUNED(qreal, riseAmount, 60)
  TUNED(float, riseTime, 0.8f)
  TUNED(float, fadeOutTime, 0.4f)
  TUNED(float, fadeOutDelay, 0.5f)
  TUNED(float, scaleUpTime, 0.3f)

 public:
  engine::Routine Spawn();
};

// The x2 badge of tier 3: the score is doubled from the end of its rise to the end of its trail's path.
class DoubleRewardController : public ball::BoosterEffect {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(QQuickItem*, spriteRenderer)
  AUTHORED(QQuickItem*, trailEffect)
  TUNED(float, time, 12)
  TUNED(qreal, scaleAmount, 1)
  TUNED(float, scaleUpTime, 0.4f)
  TUNED(float, riseUpTime, 0.6f)
  TUNED(QList<QPointF>, trailPath)  // about the badge's middle
  TUNED(QPointF, defaultPosition)   // in the parent that it is pulled to
  TUNED(QPointF, movePosition)
  SHOWN(bool, isTiming)  // confetti, trail and timer circle show
  SHOWN(float, fill, 1)  // of the timer circle

 public:
  engine::Routine Spawn(engine::Callback<> onTimerStart, engine::Callback<> onComplete);
};

}  // namespace ball
