#pragma once

#include <memory>
#include <optional>

#include "foundation/pools/object_pool.h"
#include "games/ball/boosters/booster_effects.h"
#include "games/ball/rules/pitch.h"
#include "platform/play/score_popups.h"

namespace ball {

class PitchScene;

// The game's short-lived objects, in 25 pools that live as long as the game. The pitch's own pieces (stars, agents
// and the money pickup) are pooled by the pitch, which needs them without a screen; they are named here with the rest.
// The effects lie in the pitch's coordinates, so they zoom and shake with it.
class PoolManager : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(ball::PitchScene*, scene)
  AUTHORED(platform::ScorePopups*, scorePopups)  // pools its own ten
  AUTHORED(QQmlComponent*, starSpawnEffect)
  AUTHORED(QQmlComponent*, goalExplosion)
  AUTHORED(QQmlComponent*, starExplosion)
  AUTHORED(QQmlComponent*, confettiBlast)
  AUTHORED(QQmlComponent*, goalEffect)
  AUTHORED(QQmlComponent*, puffEffect)
  AUTHORED(QQmlComponent*, smallNovaEffect)
  AUTHORED(QQmlComponent*, flipperHit)
  AUTHORED(QQmlComponent*, rainEffect)
  AUTHORED(QQmlComponent*, playerSpawnEffect)
  AUTHORED(QQmlComponent*, bumperEffect)
  AUTHORED(QQmlComponent*, obstacleHitEffect)
  AUTHORED(QQmlComponent*, spiderSpawnEffect)
  AUTHORED(QQmlComponent*, lightningTrail)
  AUTHORED(QQmlComponent*, bigLightingExplosion)
  AUTHORED(QQmlComponent*, smallShield)
  AUTHORED(QQmlComponent*, shieldBooster)
  AUTHORED(QQmlComponent*, doubleReward)
  AUTHORED(QQmlComponent*, iceExplosion)

 public:
  using EffectPool = foundation::ObjectPool<foundation::PoolObject>;
  static constexpr float LIGHTNING_TIME = 0.7f;

  // Creates the pools, then waits for the end of the frame.
  engine::Task<> Initialize(Pitch* pitch);
  void CreatePools(Pitch& pitch);
  bool IsCreated() const { return starSpawnEffectPool_ != nullptr; }

  EffectPool& StarSpawnEffectPool() { return *starSpawnEffectPool_; }
  EffectPool& GoalExplosionPool() { return *goalExplosionPool_; }
  platform::ScorePopups& ScoreHighLightPool() { return *scorePopups; }
  Pool<Star>& CollectiblePool() { return pitch_->Collectibles().Stars(); }
  EffectPool& StarExplosionPool() { return *starExplosionPool_; }
  EffectPool& ConfettiBlast() { return *confettiBlast_; }
  EffectPool& GoalEffectPool() { return *goalEffectPool_; }
  EffectPool& PuffEffectPool() { return *puffEffectPool_; }
  EffectPool& SmallNovaEffectPool() { return *smallNovaEffectPool_; }
  EffectPool& FlipperHitPool() { return *flipperHitPool_; }
  Pool<Spider>& SpiderPool() { return pitch_->Spiders(); }
  Pool<OpponentPlayer>& OpponentPlayerPool() { return pitch_->Players(); }
  Pool<Obstacle>& ObstaclePool() { return pitch_->Obstacles(); }
  EffectPool& CollectibleRainEffect() { return *collectibleRainEffect_; }
  EffectPool& PlayerSpawnEffectPool() { return *playerSpawnEffectPool_; }
  EffectPool& BumperEffectPool() { return *bumperEffectPool_; }
  EffectPool& ObstacleHitEffectPool() { return *obstacleHitEffectPool_; }
  EffectPool& SpiderSpawnEffectPool() { return *spiderSpawnEffectPool_; }
  EffectPool& LightningTrailPool() { return *lightningTrailPool_; }
  EffectPool& BigLightingExplosionPool() { return *bigLightingExplosionPool_; }
  foundation::ObjectPool<SmallShieldController>& ShieldSpawnPool() { return *shieldSpawnPool_; }
  foundation::ObjectPool<ShieldBoosterController>& ShieldBoosterSpawnPool() { return *shieldBoosterSpawnPool_; }
  foundation::ObjectPool<DoubleRewardController>& DoubleRewardControllerPool() { return *doubleRewardControllerPool_; }
  Pool<MoneyPickup>& CollectibleConditionalRewardPool() { return pitch_->Pickups(); }
  EffectPool& IceExplosionPool() { return *iceExplosionPool_; }

  // Centred on a point of this item.
  // An effect is thrown at once, whether it waited in the pool or was made for this pull.
  template <class T>
  T* PullAt(foundation::ObjectPool<T>& pool, QPointF at) {
    T* object = pool.Pull();
    if (!object) return nullptr;
    engine::SetCentre(object, at);
    if constexpr (std::derived_from<T, BoosterEffect>) {
      object->pools = this;
    } else {
      Throw(object);
    }
    return object;
  }
  // A world point on this item.
  QPointF Place(QVector2D world) const;

  // The pool of the pitch's effect, if it has one. The effects that are not pooled are the scene's plain bursts.
  EffectPool* PoolOf(Effect effect);
  // The lightning runs from the pitch's middle to the piece that it switches on.
  void SendLightning(QVector2D to);
  void ShowRain(bool isShown);

 private:
  std::unique_ptr<EffectPool> Make(QQmlComponent* source, int count);
  static void Throw(QObject* effect);

  QPointer<Pitch> pitch_;
  std::unique_ptr<EffectPool> starSpawnEffectPool_, goalExplosionPool_, starExplosionPool_, confettiBlast_,
      goalEffectPool_, puffEffectPool_, smallNovaEffectPool_, flipperHitPool_, collectibleRainEffect_,
      playerSpawnEffectPool_, bumperEffectPool_, obstacleHitEffectPool_, spiderSpawnEffectPool_, lightningTrailPool_,
      bigLightingExplosionPool_, iceExplosionPool_;
  std::unique_ptr<foundation::ObjectPool<SmallShieldController>> shieldSpawnPool_;
  std::unique_ptr<foundation::ObjectPool<ShieldBoosterController>> shieldBoosterSpawnPool_;
  std::unique_ptr<foundation::ObjectPool<DoubleRewardController>> doubleRewardControllerPool_;
  QPointer<foundation::PoolObject> rain_;
};

}  // namespace ball
