/*
 * Builds the effect pools from their QML components and turns the pitch's effects, lightning and
 * rain into pulled objects. Callers look up a pool with PoolOf and pull from it through PullAt,
 * which centres the object and starts it. World points pass through the scene first, so positions
 * follow its layout. CreatePools has to run before lightning is sent; PoolOf and ShowRain check
 * for that themselves.
 */
#include "games/ball/scene/pool_manager.h"

#include "engine/tween/tweens.h"
#include "games/ball/scene/pitch_scene.h"

namespace ball {

engine::Task<> PoolManager::Initialize(Pitch* pitch) {
  // The pitch is dereferenced here, so it must not be null. The pools all exist before the
  // coroutine first suspends.
  CreatePools(*pitch);
  co_await engine::EndOfFrame();
}

std::unique_ptr<PoolManager::EffectPool> PoolManager::Make(QQmlComponent* source, int count) {
  return std::make_unique<EffectPool>(source, this, count);
}

// In the order, and with the numbers made in advance, that cover the usual peaks: 25 puffs for rapid wall contacts,
// 48 stars for a rain. The score popups make their own ten.
void PoolManager::CreatePools(Pitch& pitch) {
  pitch_ = &pitch;
  starSpawnEffectPool_ = Make(starSpawnEffect, 15);
  goalExplosionPool_ = Make(goalExplosion, 1);
  starExplosionPool_ = Make(starExplosion, 4);
  confettiBlast_ = Make(confettiBlast, 1);
  goalEffectPool_ = Make(goalEffect, 1);
  puffEffectPool_ = Make(puffEffect, 25);
  smallNovaEffectPool_ = Make(smallNovaEffect, 7);
  flipperHitPool_ = Make(flipperHit, 4);
  collectibleRainEffect_ = Make(rainEffect, 1);
  playerSpawnEffectPool_ = Make(playerSpawnEffect, 3);
  bumperEffectPool_ = Make(bumperEffect, 4);
  obstacleHitEffectPool_ = Make(obstacleHitEffect, 3);
  spiderSpawnEffectPool_ = Make(spiderSpawnEffect, 1);
  lightningTrailPool_ = Make(lightningTrail, 0);
  bigLightingExplosionPool_ = Make(bigLightingExplosion, 0);
  // Typed pools let PullAt choose at compile time: a BoosterEffect is handed this manager through
  // its pools field, and anything else is told to play.
  shieldSpawnPool_ = std::make_unique<foundation::ObjectPool<SmallShieldController>>(smallShield, this);
  shieldBoosterSpawnPool_ = std::make_unique<foundation::ObjectPool<ShieldBoosterController>>(shieldBooster, this);
  doubleRewardControllerPool_ = std::make_unique<foundation::ObjectPool<DoubleRewardController>>(doubleReward, this);
  iceExplosionPool_ = Make(iceExplosion, 0);
}

// The method is found by name at run time, so an effect's QML can supply play without a C++ base
// declaring it.
void PoolManager::Throw(QObject* effect) { QMetaObject::invokeMethod(effect, "play"); }

QPointF PoolManager::Place(QVector2D world) const { return scene ? scene->Place(world) : QPointF(); }

PoolManager::EffectPool* PoolManager::PoolOf(Effect effect) {
  // IsCreated looks at the star spawn pool alone, which is enough because CreatePools fills them
  // all in one go.
  if (!IsCreated()) return nullptr;
  switch (effect) {
    case Effect::WallHit:
      return puffEffectPool_.get();
    case Effect::GoalExplosion:
      return goalExplosionPool_.get();
    case Effect::BumperHit:
    case Effect::TriangleHit:
      return bumperEffectPool_.get();
    case Effect::FlipperHitUp:
      return flipperHitPool_.get();
    case Effect::PlayerHit:
    case Effect::SpiderHit:
      return smallNovaEffectPool_.get();
    case Effect::ObstacleHit:
      return obstacleHitEffectPool_.get();
    case Effect::SpiderSpawn:
    case Effect::SpiderLeave:
      return spiderSpawnEffectPool_.get();
    case Effect::PlayerSpawn:
      return playerSpawnEffectPool_.get();
    case Effect::StarSpawn:
      return starSpawnEffectPool_.get();
    case Effect::StarCollect:
    case Effect::MoneyCollect:
      return starExplosionPool_.get();
    case Effect::Confetti:
      return confettiBlast_.get();
    case Effect::Goal:
      return goalEffectPool_.get();
    case Effect::IceBreak:
      return iceExplosionPool_.get();
    case Effect::BigLightingExplosion:
      return bigLightingExplosionPool_.get();
    default:
      return nullptr;
  }
}

void PoolManager::SendLightning(QVector2D to) {
  constexpr float SIDE = 0.75f;
  foundation::PoolObject* trail = PullAt(*lightningTrailPool_, Place({0, 0}));
  if (!trail) return;
  // For a target of (-2, 3) the points are (0, 0), (0, 1), (-0.75, 1) and (-2, 3). A target with x
  // of exactly 0 bends to the negative side.
  const std::vector<QPointF> path{Place({0, 0}), Place({0, 1}), Place({to.x() > 0 ? SIDE : -SIDE, 1}), Place(to)};
  engine::tween::MoveAlong(trail, path, engine::Path::Shape::CatmullRom, LIGHTNING_TIME);
}

// The rain's stream is one object, which the rain hands back when it ends.
void PoolManager::ShowRain(bool isShown) {
  // Asking for the state that already holds does nothing, so past this line a hide has a live
  // rain_.
  if (!IsCreated() || isShown == !rain_.isNull()) return;
  constexpr float FALL_TIME = 1.2f;
  if (isShown) {
    rain_ = PullAt(*collectibleRainEffect_, Place({0, 4.6f}));
    if (rain_) rain_->setProperty("streams", true);
    return;
  }
  // What is falling still lands.
  foundation::PoolObject* rain = std::exchange(rain_, nullptr);
  rain->setProperty("streams", false);
  // The lambda keeps its own pointer, since rain_ is already cleared so that a new rain can start
  // within these 1.2 seconds.
  engine::DelayedGameCall(rain, FALL_TIME, [rain] { rain->ReturnToPool(); });
}

}  // namespace ball
