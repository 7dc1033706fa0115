/*
 * Turns physics contacts into the rules for cubes that meet. Deliver finds the cubes by their tags
 * and drops outdated contacts, and Touch ends a throw at its first hit. ControlCollision then
 * chooses between a payout, a merge and making both cubes mergeable. Merge returns cubes to the
 * pool and may pull one again at once, so a reference to a merged cube must not be used as the old
 * cube afterwards.
 */
#include <algorithm>

#include "games/cube/rules/layout.h"
#include "games/cube/rules/table.h"

namespace cube {
namespace {

constexpr float SPEED_AFTER_HIT = 4;
constexpr float JUMP_POWER = 4.4f;
constexpr float DRIFT = 0.275f;

}  // namespace

void Table::Deliver(const engine::physics3d::Contact& contact) {
  const int firstTag = contact.first->Tag();
  const int secondTag = contact.second->Tag();
  if (firstTag == UNTAGGED || secondTag == UNTAGGED) return;

  // Tags from 0 up are places in cubes_. The pusher and the far and side walls have a negative tag
  // and become null.
  Cube* first = firstTag >= 0 ? &cubes_[firstTag] : nullptr;
  Cube* second = secondTag >= 0 ? &cubes_[secondTag] : nullptr;
  // An earlier contact of this step may have returned one, and a merge may even have pulled it again.
  const auto isStale = [](const Cube* cube) { return cube && (!cube->IsActive() || cube->age == 0); };
  // StepCube ages the active cubes before the physics step, so an age of 0 here means a cube
  // pulled during this delivery.
  if (isStale(first) || isStale(second)) return;

  // A selected cube speaks for the pair, and the rules for two settled ones are the same from both sides.
  if (!first || (second && second->isSelected)) std::swap(first, second);
  if (first) Touch(*first, second && !second->isObstacle ? second : nullptr, contact.hasBegun);
}

// `other` is null for a wall, the pusher or an obstacle cube.
void Table::Touch(Cube& cube, Cube* other, bool hasBegun) {
  if (!cube.isSelected) {
    if (other && cube.canMerge && other->canMerge && cube.number == other->number) ControlCollision(cube, *other);
    return;
  }
  // A waiting cube reacts only to a new contact. A flying one also takes a lasting contact, as it
  // may have touched its target before the release.
  if (!hasBegun && !cube.isFlying) return;

  const Mode mode = cube.mode;
  // This clears isSelected first, so the ReturnToPool calls below do not replace the 1 second
  // delay with their own 0.6.
  EndThrow(cube, mode == Mode::Bomb || mode == Mode::Mergy ? 1 : 0.6f);
  if (mode == Mode::Bomb) {
    const QVector3D point = cube.Position();
    ReturnToPool(cube);
    return ExplosionActivate(point, layout::BOMB_RADIUS);
  }
  if (mode == Mode::Mergy) {
    cube.mode = Mode::Plain;
    if (!other) return ReturnToPool(cube);
    if (!other->IsDollarCube()) Merge(cube, *other, Effect::MergyMerge);
  } else if (other) {
    ControlCollision(cube, *other);
  } else if (cube.isThrown) {
    cube.canMerge = true;
  }
}

void Table::EndThrow(Cube& cube, float nextCubeDelay) {
  if (std::exchange(cube.isFlying, false)) cube.body.SetVelocity({0, 0, SPEED_AFTER_HIT});
  cube.isSelected = false;
  cube.body.FreezeRotation(false);
  if (&cube == selectedCube_) selectedCube_ = nullptr;
  HandOutLater(nextCubeDelay, maxCubeNumberToSpawn_);
}

void Table::ControlCollision(Cube& first, Cube& second) {
  if (first.IsDollarCube() || second.IsDollarCube()) {
    const int number = first.IsDollarCube() ? second.number : first.number;
    const QVector3D point = (first.Position() + second.Position()) / 2;
    ReturnToPool(first);
    ReturnToPool(second);
    OnEffect.Raise(Effect::Dollar, point, number);
  } else if (first.number == second.number) {
    Merge(first, second, Effect::Merge);
  } else if (first.isThrown || second.isThrown) {
    // Different numbers, such as a thrown 2 against an 8, stay on the table, but from now on both
    // may merge with their equals.
    first.canMerge = second.canMerge = true;
    first.isThrown = second.isThrown = false;
  }
}

void Table::Merge(Cube& first, Cube& second, Effect effect) {
  const QVector3D point = (first.Position() + second.Position()) / 2;
  // Read before the return to the pool, which sets the number to 0. The second cube decides the
  // result, so a mergy cube that hits a 64 makes 128 whatever its own number is.
  const int target = 2 * second.number;
  ReturnToPool(second);
  // The first 128 raises the threshold to 256 and widens the draw from 3 to 4.
  if (target == numberThreshold_) {
    numberThreshold_ *= 2;
    ++maxCubeNumberToSpawn_;
  }

  if (target > LAST_NUMBER) {
    first.isObstacle = true;
    first.canMerge = first.isThrown = false;
    first.body.SetVelocity({0, JUMP_POWER, 0});
    first.untilSpin.Start(0.1f);
  } else {
    ReturnToPool(first);
    if (Cube* merged = SpawnMergedCube(target, point)) {
      merged->isFromMerge = true;
      merged->body.SetVelocity({0, JUMP_POWER, 0});
      merged->untilSpin.Start(0.05f);
      merged->untilSlide.Start(0.1f);
      merged->untilMergeable.Start(0.2f);
    }
  }

  // The record starts at 16, so a merge into 16 is silent and one into 32 raises the event.
  if (target > maximumReachedNumber) OnMaximumNumberReach.Raise(maximumReachedNumber = target);
  ++mergeCount;
  OnEffect.Raise(effect, point, target);
}

void Table::MoveToOtherCube(Cube& cube) {
  std::optional<QVector3D> nearest;
  for (const Cube& other : cubes_) {
    if (&other == &cube || other.number != cube.number || other.isSelected || other.isObstacle) continue;
    const QVector3D way = other.Position() - cube.Position();
    if (!nearest || way.lengthSquared() < nearest->lengthSquared()) nearest = way;
  }
  if (!nearest) return;
  // Each horizontal part is limited by itself and the jump's height speed is kept: a way of (1, 0,
  // 0.1) gives 0.275 in x and 0.1 in z.
  cube.body.SetVelocity(
      {std::clamp(nearest->x(), -DRIFT, DRIFT), cube.body.Velocity().y(), std::clamp(nearest->z(), -DRIFT, DRIFT)});
}

}  // namespace cube
