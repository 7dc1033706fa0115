/*
 * Places pooled stars on the pitch one at a time from a timer, and lays out a whole triangle of
 * them when the rain starts. A spawn pulls a star from the pool, starts its scaling and lists it
 * in activeCollectibles_, so a star that goes back has to leave the list as well. The spawn timer
 * fires once, and spawning goes on only when something arms it again. Rain holds back the timed
 * spawns until it ends, and its stars are then cleared frame by frame.
 */
#include "games/ball/rules/stars.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "games/ball/rules/pitch.h"

namespace ball {
namespace {

using namespace engine::physics2d;

// Row lengths run from 9 down to 1, so a full rain holds 45 stars.
constexpr int RAIN_ROWS = 9;

}  // namespace

Star::Star(Pitch& pitch, float radius, float spawnAnimationTime)
    : Piece(pitch, "star"), spawnAnimationTime_(spawnAnimationTime) {
  sprite.order = 4;
  sprite.isShown = false;
  MakeBody({.shapes = {Circle{radius}}, .isTrigger = true});
}

void Star::Spawn(QVector2D position) {
  engine::tween::KillAll(this);
  SetUniformScale(0);
  Place(position);
  SetShown(true);
  Tween(0, 1, spawnAnimationTime_, [this](float scale) { SetUniformScale(scale); }).Ease(QEasingCurve::OutBack);
}

void Star::OnCollision(Ball&, QVector2D, const std::optional<ContactPoint>&) {
  // A star already back in the pool is ignored, so a late contact cannot collect it twice.
  if (!pitch_.Collectibles().Stars().IsOut(*this)) return;
  pitch_.OnEffect.Raise(Effect::StarCollect, Position());
  // Listeners run while the star is still out of the pool; returning it first could let one of
  // them pull the same star.
  pitch_.OnCollected.Raise(this);
  ReturnToPool();
}

void Star::ReturnToPool() {
  // A refused return ends here, so a second call leaves tweens, visibility and scale alone.
  if (!pitch_.Collectibles().Stars().Return(*this)) return;
  engine::tween::KillAll(this);
  SetShown(false);
  SetUniformScale(1);
}

void Star::RemoveCollectible() { pitch_.Collectibles().RemoveCollectible(*this); }

// The pool's factory keeps references to pitch and data, so both must outlive this object.
CollectibleManager::CollectibleManager(Pitch& pitch, const StarData& data, engine::Random& random)
    : QObject(&pitch),
      pitch_(pitch),
      data_(data),
      random_(random),
      pool_([&pitch, &data] { return new Star(pitch, data.radius, data.spawnAnimationTime); }, 48) {
  pitch.OnRainStartAction.Listen(this, &CollectibleManager::OnRainStart);
  OnRainEndAction.Listen(this, &CollectibleManager::OnRainEnd);
}

void CollectibleManager::EnableSpawn(bool isEnabled) {
  if (!isEnabled) return ReturnPoolActiveCollectibles();
  if (spawnRoutine_.IsActive()) return;
  spawnRoutine_ = engine::DelayedGameCall(this, SPAWN_INTERVAL, [this] {
    // Clearing the handle first lets SpawnCollectible arm the next timer, since EnableSpawn leaves
    // early while the handle is active. If the pitch is full, raining or not running, the chain
    // stops here until EnableSpawn(true) is called again.
    spawnRoutine_ = {};
    const bool isFull = static_cast<int>(activeCollectibles_.size()) >= MAX_COLLECTIBLE;
    if (pitch_.state == GameState::Running && !isFull && !isRainActive_) SpawnCollectible();
  });
}

// A covered rectangle skips this spawn and tries again later, where the draws had no bound.
void CollectibleManager::SpawnCollectible() {
  for (int draw = 0; draw < MOST_DRAWS; ++draw) {
    const QVector2D at(random_.Float(data_.minX, data_.maxX), random_.Float(data_.minY, data_.maxY));
    if (!pitch_.IsOpenSpace(at, data_.collisionCheckRadius)) continue;
    // Pulling only after the spot has passed means that a failed draw takes no star from the pool.
    Star& star = pool_.Pull();
    star.Spawn(at);
    activeCollectibles_.push_back(&star);
    pitch_.OnEffect.Raise(Effect::StarSpawn, at);
    break;
  }
  EnableSpawn(true);
}

void CollectibleManager::Remove(Star& star) { std::erase(activeCollectibles_, &star); }

void CollectibleManager::CollectibleCollect(Star& star) {
  Remove(star);
  if (!isRainActive_) EnableSpawn(true);
}

void CollectibleManager::RemoveCollectible(Star& star) {
  Remove(star);
  star.ReturnToPool();
  EnableSpawn(true);
}

void CollectibleManager::ReturnPoolActiveCollectibles() {
  // The list is emptied before the loop, so whatever runs during a return already sees no active
  // stars.
  for (Star* star : std::exchange(activeCollectibles_, {})) star->ReturnToPool();
}

void CollectibleManager::OnRainStart() {
  isRainActive_ = true;
  pitch_.OnEffect.Raise(Effect::RainStart, ToVector(data_.rainCollectibleInitialPos));
  ++pitch_.starRainCount;
  ReturnPoolActiveCollectibles();
  isRainEffectShown_ = true;
  // rain_ also carries the closing wait and the clearing, so this stops whatever is left of an
  // earlier rain.
  rain_.Kill();
  StartRain(0);
}

// One star a frame: row r holds 9 - r stars.
void CollectibleManager::StartRain(int index) {
  // Peels off whole rows to place the index: 10 passes the nine of row 0 and lands on row 1,
  // column 1, while 45 uses up all nine rows and starts the closing wait.
  int row = 0;
  int column = index;
  while (row < RAIN_ROWS && column >= RAIN_ROWS - row) column -= RAIN_ROWS - row++;
  if (row >= RAIN_ROWS) {
    rain_ = engine::DelayedGameCall(this, data_.rainCollectibleTime, [this] { OnRainEndAction.Raise(); });
    return;
  }
  const QVector2D origin = ToVector(data_.rainCollectibleInitialPos);
  const QVector2D at(origin.x() + data_.rainCollectibleNewRowXOffset * row + data_.rainCollectibleXOffset * column,
                     origin.y() - data_.rainCollectibleYOffset * row);
  Star& star = pool_.Pull();
  star.Spawn(at);
  activeCollectibles_.push_back(&star);
  rain_ = engine::DelayedGameCall(this, 0, [this, index] { StartRain(index + 1); });
}

void CollectibleManager::OnRainEnd() {
  isRainEffectShown_ = false;
  isRainActive_ = false;
  ClearCollectibles();
}

// The first star leaves the list each frame, so a collect meanwhile strands none.
void CollectibleManager::ClearCollectibles() {
  if (activeCollectibles_.empty()) return EnableSpawn(true);
  Star* first = activeCollectibles_.front();
  activeCollectibles_.erase(activeCollectibles_.begin());
  first->ReturnToPool();
  rain_ = engine::DelayedGameCall(this, 0, [this] { ClearCollectibles(); });
}

}  // namespace ball
