/*
 * Declares the collectable star and the manager that holds the pool, the timers and the list of
 * stars in play. A star reaches the manager through its pitch, and the manager sends stars back
 * through their own ReturnToPool. That call does not touch the list, so code that returns a star
 * must also see that it is removed there.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "games/ball/rules/piece.h"
#include "games/ball/rules/pool.h"
#include "games/ball/rules/table.h"

namespace ball {

// A star to collect.
class Star : public Piece {
 public:
  Star(Pitch& pitch, float radius, float spawnAnimationTime);

  void OnCollision(Ball& ball, QVector2D direction, const std::optional<ContactPoint>& contact) override;
  void Spawn(QVector2D position);
  void ReturnToPool();
  // The spider clears it.
  void RemoveCollectible();

 private:
  const float spawnAnimationTime_;
};

// Keeps up to three stars on the pitch and runs the star rain.
class CollectibleManager : public QObject {
 public:
  static constexpr float SPAWN_INTERVAL = 1.5f;
  // Limits the timed spawns only; the rain lists its stars without checking it.
  static constexpr int MAX_COLLECTIBLE = 3;
  static constexpr int MOST_DRAWS = 64;

  CollectibleManager(Pitch& pitch, const StarData& data, engine::Random& random);

  void EnableSpawn(bool isEnabled);
  void CollectibleCollect(Star& star);
  void RemoveCollectible(Star& star);
  void ReturnPoolActiveCollectibles();
  void OnRainStart();
  void RainTest() { OnRainStart(); }

  const std::vector<Star*>& ActiveCollectibles() const { return activeCollectibles_; }
  bool IsRainActive() const { return isRainActive_; }
  bool IsRainEffectShown() const { return isRainEffectShown_; }
  Pool<Star>& Stars() { return pool_; }

  engine::Event<> OnRainEndAction;

 private:
  void SpawnCollectible();
  void StartRain(int index);
  void OnRainEnd();
  void ClearCollectibles();
  void Remove(Star& star);

  Pitch& pitch_;
  const StarData& data_;
  engine::Random& random_;
  Pool<Star> pool_;
  std::vector<Star*> activeCollectibles_;
  engine::Tween spawnRoutine_;
  // One handle for the next rain star, the closing wait and the clearing, which run one after
  // another.
  engine::Tween rain_;
  bool isRainActive_ = false;
  bool isRainEffectShown_ = false;
};

}  // namespace ball
