/*
 * Plays the tween sequences of the pooled booster helpers. Each Spawn first sets the scale that an
 * earlier use changed, awaits the tween that decides its length while others run beside it, and
 * then returns the object to its pool.
 */
#include "games/ball/boosters/booster_effects.h"

#include "engine/scene/items.h"
#include "engine/tween/tweens.h"
#include "games/ball/scene/pool_manager.h"

namespace ball {
namespace {

namespace tween = engine::tween;

constexpr float BADGE_END_TIME = 0.2f;
constexpr qreal TIMING_ALPHA = 0.3;

}  // namespace

void BoosterEffect::OnCreated() {
  PoolObject::OnCreated();
  creationScale_ = scale();
}

engine::Routine ShieldBoosterController::Spawn(engine::Callback<> onComplete) {
  if (!pools) co_return;
  const QPointF start = pools->Place(QVector2D(defaultPosition));
  // The rise bends a quarter unit lower in x and two units higher in y: from (0, -4) it goes
  // through (-0.25, -2) to the origin.
  const QPointF bend = pools->Place(
      QVector2D(static_cast<float>(defaultPosition.x()) - 0.25f, static_cast<float>(defaultPosition.y()) + 2));
  const QPointF middle = pools->Place({0, 0});
  setScale(creationScale_);
  engine::SetCentre(this, start);
  tween::Scale(this, scaleAmount, scaleUpTime).Ease(QEasingCurve::OutBack);
  co_await tween::MoveAlong(this, {start, bend, middle}, engine::Path::Shape::Linear, riseTime)
      .Ease(QEasingCurve::OutCubic);
  // The pools may have gone during the rise, so they are asked for again.
  if (pools) pools->PullAt(pools->BigLightingExplosionPool(), engine::Centre(this));
  onComplete();
  ReturnToPool();
}

engine::Routine SmallShieldController::Spawn() {
  setScale(0);
  const QPointF at = engine::Centre(this);
  if (pools) pools->PullAt(pools->StarSpawnEffectPool(), at);
  tween::Scale(this, creationScale_, scaleUpTime).Ease(QEasingCurve::OutBack);
  tween::Move(this, at - QPointF(0, riseAmount), riseTime).Ease(QEasingCurve::OutCubic);
  // Only the fade is awaited. By default it ends after 0.5 + 0.4 = 0.9 seconds, when the rise of
  // 0.8 is over.
  co_await tween::Fade(spriteRenderer, 0, fadeOutTime).Delay(fadeOutDelay);
  // Spawn does not set the opacity at its start, so the next use relies on this.
  spriteRenderer->setOpacity(1);
  ReturnToPool();
}

engine::Routine DoubleRewardController::Spawn(engine::Callback<> onTimerStart, engine::Callback<> onComplete) {
  setScale(creationScale_);
  engine::SetCentre(this, defaultPosition);
  spriteRenderer->setOpacity(1);
  tween::Scale(this, scaleAmount, scaleUpTime).Ease(QEasingCurve::OutBack);
  co_await tween::Move(this, movePosition, riseUpTime).Ease(QEasingCurve::OutCubic);

  onTimerStart();
  isTiming = true;
  tween::Fade(spriteRenderer, TIMING_ALPHA, BADGE_END_TIME);
  tween::To(this, fill, 0, time).Ease(QEasingCurve::Linear);
  const QPointF middle(width() / 2, height() / 2);
  std::vector<QPointF> path;
  for (const QPointF point : trailPath) path.push_back(middle + point);
  if (!path.empty()) engine::SetCentre(trailEffect, path.front());
  // Without a path the trail goes to the badge's middle, so there is still a move to await.
  co_await tween::MoveAlong(trailEffect, path.empty() ? std::vector{middle} : path, engine::Path::Shape::CatmullRom,
                            time)
      .Ease(QEasingCurve::Linear);

  // The callback comes before the closing tweens, so the doubled time does not include them.
  onComplete();
  tween::Scale(this, 0, BADGE_END_TIME).Ease(QEasingCurve::InBack);
  co_await tween::Fade(spriteRenderer, 1, BADGE_END_TIME);
  isTiming = false;
  fill = 1;
  ReturnToPool();
}

}  // namespace ball
