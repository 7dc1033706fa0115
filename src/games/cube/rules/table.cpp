/*
 * Runs the table in fixed steps of 1/120 second. Each step fires due timers, applies requests,
 * moves the pusher and the cleaner, updates the active cubes, and then runs the physics, whose
 * contacts lead to merges. The end line is checked last. Cubes live in a pool that only grows: a
 * number other than 0 marks one in use, and ReturnToPool wipes it for the next use. Stops hold
 * back aiming, pushes and requests, while the steps themselves go on until GameOver.
 */
#include "games/cube/rules/table.h"

#include <algorithm>
#include <bit>

#include "games/cube/rules/layout.h"

namespace cube {
namespace {

using namespace layout;
using engine::physics3d::Motion;
using Phase = LaneCleanerBooster::Phase;

constexpr float GRAVITY = -12;
// A longer frame loses the rest of its time: one of 2 seconds plays 12 steps.
constexpr float LONGEST_FRAME = 0.1f;
constexpr float THROW_SPEED = 11;
constexpr float BOMB_SPEED = 8;
constexpr float ROTATION_POWER = 5;
constexpr float STARTING_HOP_SPEED = 2.5f;
constexpr float PUSHER_START_DELAY = 4;
constexpr float PUSHER_TRIGGER_TIME = 11;

constexpr std::array<QVector3D, 3> STARTING_PLACES{{{-0.8f, REST_Y, 4.3f}, {0, REST_Y, 4}, {0.8f, REST_Y, 4.3f}}};
constexpr std::array FIRST_PLAY_NUMBERS{4, 2, 8};
constexpr std::array NEW_ROW_XS{-0.96f, -0.32f, 0.32f, 0.96f};
constexpr float NEW_ROW_Z = FAR_Z - 0.28f;
constexpr size_t POOL_START = 48;
constexpr int HIGHEST_POOL = 262144;

}  // namespace

// The table keeps a reference to the random source, which must outlive it.
Table::Table(engine::Random& random, bool isFirstPlay)
    : random_(random), world_({0, GRAVITY, 0}), pusher_(world_, OBSTACLE_TAG) {
  // Six thick slabs close the table in, so no cube can leave it.
  constexpr float THICK = 20;
  const auto addSlab = [this](QVector3D centre, float friction, int tag) {
    walls_.emplace_back(
        world_,
        engine::physics3d::BodyOptions{
            .size = {THICK, THICK, THICK}, .position = centre, .bounciness = 0.4f, .friction = friction, .tag = tag});
  };
  // The floor, lid and near wall are untagged, so touching them does not end a throw. The far and
  // side walls below do end it. Each centre lies half a slab outside, which puts the floor's top
  // at y 0.
  addSlab({0, -THICK / 2, 0}, 0.8f, UNTAGGED);
  addSlab({0, LID_Y + THICK / 2, 0}, 0, UNTAGGED);
  addSlab({0, 0, NEAR_Z - THICK / 2}, 0, UNTAGGED);
  addSlab({0, 0, FAR_Z + THICK / 2}, 0.1f, OBSTACLE_TAG);
  for (const float side : {-1.f, 1.f}) addSlab({side * (HALF_WIDTH + THICK / 2), 0, 0}, 0.1f, OBSTACLE_TAG);

  // Enough for a full table, so that play makes none.
  while (cubes_.size() < POOL_START) AddToPool();
  for (size_t index = 0; index < STARTING_PLACES.size(); ++index) {
    Cube* cube = SpawnMergedCube(isFirstPlay ? FIRST_PLAY_NUMBERS[index] : DrawNumber(4), STARTING_PLACES[index]);
    cube->canMerge = true;
    cube->body.FreezeRotation(true);
    cube->untilHop.Start(0.3f);
  }
  HandOutLater(0.3f, isFirstPlay ? 1 : 4);
}

void Table::Advance(float seconds) {
  // Rounding to the nearest step gives every frame of a steady display the same number of them.
  for (unspentSeconds_ += std::min(seconds, LONGEST_FRAME); unspentSeconds_ > STEP / 2; unspentSeconds_ -= STEP) {
    // After the end, time is still used up, so none piles up in unspentSeconds_.
    if (!isOver_) Step();
  }
}

void Table::Step() {
  // Comes before ApplyRequests, so a request can act on a cube in the step that hands it out.
  if (untilNextCube_.RunsOut(STEP)) SelectRandomPool(nextPoolCount_);
  if (untilBombReady_.RunsOut(STEP)) SetStopped(Stop::BombPreparation, false);
  ApplyRequests();
  StepPusher();
  StepCleaner();
  for (Cube& cube : cubes_) {
    if (cube.IsActive()) StepCube(cube);
  }
  for (const auto& contact : world_.Step(STEP)) Deliver(contact);
  // Comes after the contacts, so a cube that has just merged away no longer counts.
  CheckEndLine();
}

void Table::StepCube(Cube& cube) {
  cube.age += STEP;
  if (cube.isFlying) {
    // Set anew in each step, so drag and friction do not slow the flight. Touch ends it at the
    // first hit.
    cube.body.SetVelocity({0, cube.body.Velocity().y(), cube.mode == Mode::Bomb ? BOMB_SPEED : THROW_SPEED});
  }
  // A cube may have become an obstacle while this timer ran, and it must not merge again.
  if (cube.untilMergeable.RunsOut(STEP)) cube.canMerge = !cube.isObstacle;
  if (cube.untilHop.RunsOut(STEP)) cube.body.SetVelocity({0, STARTING_HOP_SPEED, 0});
  if (cube.untilSlide.RunsOut(STEP)) MoveToOtherCube(cube);
  if (cube.untilSpin.RunsOut(STEP)) {
    const auto draw = [this] { return random_.Float(ROTATION_POWER / 2, ROTATION_POWER); };
    cube.body.SetAngularVelocity(QVector3D{draw(), draw(), draw()});
    if (cube.isObstacle) OnEffect.Raise(Effect::Obstacle, cube.Position(), 0);
  }
}

void Table::StepPusher() {
  if (untilPush_.RunsOut(STEP)) {
    // Restarted even under a stop, so a push that falls due then is skipped and the next comes 11
    // seconds later.
    untilPush_.Start(PUSHER_TRIGGER_TIME);
    if (IsGamePlaying()) {
      pusher_.OperatePusher();
      OnEffect.Raise(Effect::Push, pusher_.Front(), 0);
    }
  }
  // The pusher's step stands first in the condition because it must run under a stop too, or a
  // push would freeze halfway.
  if (pusher_.Step(STEP, IsStoppedBy(Stop::Pause)) && IsGamePlaying()) SpawnNewCubes();
}

void Table::SpawnNewCubes() {
  for (const float x : NEW_ROW_XS) {
    if (Cube* cube = SpawnMergedCube(DrawNumber(maxCubeNumberToSpawn_ + 1), {x, REST_Y + 0.1f, NEW_ROW_Z})) {
      // Without this second, cubes of a new row could merge with their equals as soon as they
      // touch.
      cube->untilMergeable.Start(1);
    }
  }
}

void Table::CheckEndLine() {
  for (Cube& cube : cubes_) {
    if (!cube.IsActive() || cube.isSelected || cube.IsDollarCube() || cube.NearZ() > END_LINE_Z) continue;
    // Obstacles of another number may lie over the line, and once play has stopped, the others may
    // too.
    if (cube.isObstacle && (cube.number != LAST_NUMBER || !IsGamePlaying())) continue;
    // Set before the return to the pool, so the crossing cube scores nothing. Further cubes over
    // the line are removed, but the event is not raised again.
    const bool isFirst = stops_.insert(Stop::End).second;
    ReturnToPool(cube);
    if (isFirst) OnEndLineCrossed.Raise();
  }
}

bool Table::HasSettledCubeBefore(float z) const {
  return std::ranges::any_of(cubes_, [z](const Cube& cube) {
    return cube.IsActive() && !cube.isSelected && !cube.isObstacle && cube.NearZ() < z;
  });
}

// The reasons form a set, so play resumes when the last one is lifted. After GameOver none can be
// lifted.
void Table::SetStopped(Stop reason, bool isStopped) {
  if (isStopped) {
    stops_.insert(reason);
  } else if (!isOver_) {
    stops_.erase(reason);
  }
}

Cube& Table::AddToPool() {
  // The tag is worked out before the deque grows, so it is the new cube's own index. Growing a
  // deque at its end keeps references valid, on which selectedCube_ and the merging code rely.
  Cube& cube = cubes_.emplace_back(world_, engine::physics3d::BodyOptions{.motion = Motion::Dynamic,
                                                                          .size = {CUBE_SIZE, CUBE_SIZE, CUBE_SIZE},
                                                                          .bounciness = 0.3f,
                                                                          .friction = 0.35f,
                                                                          .drag = 0.25f,
                                                                          .angularDrag = 0.3f,
                                                                          .tag = static_cast<int>(cubes_.size())});
  cube.body.SetSimulated(false);
  return cube;
}

Cube* Table::SelectPool(int number) {
  if (number < 2 || number > HIGHEST_POOL || !std::has_single_bit(static_cast<unsigned>(number))) return nullptr;
  // Takes the first free cube, which may be one returned a moment ago, and grows the pool if none
  // is free.
  const auto pooled = std::ranges::find(cubes_, 0, &Cube::number);
  Cube& cube = pooled != cubes_.end() ? *pooled : AddToPool();
  cube.number = number;
  return &cube;
}

Cube* Table::SpawnMergedCube(int number, QVector3D point) {
  Cube* cube = SelectPool(number);
  if (!cube) return nullptr;
  cube->body.SetPosition(point);
  cube->body.SetRotation({});
  cube->body.SetSimulated(true);
  return cube;
}

void Table::ReturnToPool(Cube& cube) {
  if (!cube.IsActive()) return;
  // A pause lets cubes already moving go on scoring; the other stops do not. An 8 at streak 1 adds
  // 8 points, so two merging 8s add 16.
  const bool scores = IsGamePlaying() || (IsStoppedBy(Stop::Pause) && !IsStoppedBy(Stop::End));
  if (scores && !cube.IsDollarCube()) score += cube.number * streak;
  if (&cube == selectedCube_) selectedCube_ = nullptr;
  // One that goes before its first hit has not called the next yet.
  if (cube.isSelected) HandOutLater(0.6f, maxCubeNumberToSpawn_);

  // Must follow the checks above, which read the number, the mode and the selection. It resets the
  // state but not the body, which the calls below restore.
  static_cast<CubeState&>(cube) = {};
  cube.body.SetSimulated(false);
  cube.body.SetRound(false);
  cube.body.FreezeZ(false);
  cube.body.FreezeRotation(false);
  cube.body.SetVelocity({});
  cube.body.SetAngularVelocity({});
}

void Table::ReturnSelectedCube() {
  if (selectedCube_) ReturnToPool(*selectedCube_);
  // Cancelled last, because returning a selected cube has just started this timer. A caller that
  // wants another cube calls HandOutLater afterwards.
  untilNextCube_.Cancel();
}

void Table::GameOver() {
  // Stopped before the pool is emptied, so the cubes score nothing. The timers that this may start
  // never fire, as no step runs any more.
  SetStopped(Stop::End, true);
  isOver_ = true;
  cleaner_ = {};
  ResetPool();
}

void Table::ResetPool() {
  for (Cube& cube : cubes_) ReturnToPool(cube);
}

void Table::HandOutLater(float seconds, int differentPoolCount) {
  // Replaces any earlier request, both its delay and its range.
  untilNextCube_.Start(seconds);
  nextPoolCount_ = differentPoolCount;
}

void Table::SelectRandomPool(int differentPoolCount) {
  Cube* pulled = SpawnMergedCube(selectedCubeWasDollar_ ? 2 : DrawNumber(differentPoolCount), {0, REST_Y, 0});
  if (!pulled) return;
  Cube& cube = *pulled;
  if (selectedCubeWasDollar_) cube.mode = Mode::Dollar;
  // Mergy wins over the dollar cube. The dollar flag then stays set, so the dollar cube comes
  // next.
  if (std::exchange(isNextMergy_, false)) cube.mode = Mode::Mergy;
  if (cube.IsDollarCube()) selectedCubeWasDollar_ = false;
  cube.isSelected = true;
  cube.body.FreezeZ(true);
  cube.body.FreezeRotation(true);
  selectedCube_ = &cube;
  OnActivateCube.Raise();
}

bool Table::CanAim() const {
  return IsGamePlaying() && (IsCleanerReady() || (selectedCube_ && cleaner_.phase == Phase::Away));
}

float Table::AimX() const { return (selectedCube_ ? selectedCube_->Position() : cleaner_.position).x(); }

void Table::SetAimX(float x) {
  if (!CanAim()) return;
  // At 1.02 an upright cube reaches to 1.26, short of the side wall at 1.3, where a touch would
  // count as its first hit.
  x = std::clamp(x, -MAX_X, MAX_X);
  if (!selectedCube_) return cleaner_.position.setX(x);
  selectedCube_->body.SetPosition({x, selectedCube_->Position().y(), 0});
}

void Table::Release() {
  if (!CanAim()) return;
  if (selectedCube_) return ThrowCube();
  SetCleanerPhase(Phase::Sweeping);
  OnBoosterActuallyUsed.Raise(Booster::LaneCleaner);
}

void Table::ThrowCube() {
  // Clearing the pointer prevents a second release. The cube's own isSelected stays set until its
  // first hit, which calls the next cube.
  Cube& cube = *std::exchange(selectedCube_, nullptr);
  // The pusher's clock starts with the first throw, so it does not push before play has begun.
  if (++diceCount == 1) untilPush_.Start(PUSHER_START_DELAY);
  cube.body.FreezeZ(false);
  cube.isThrown = cube.isFlying = true;
  if (cube.mode == Mode::Bomb) OnBoosterActuallyUsed.Raise(Booster::Bomb);
  if (cube.mode == Mode::Mergy) OnBoosterActuallyUsed.Raise(Booster::Mergy);
  OnThrow.Raise();
  OnEffect.Raise(Effect::Release, cube.Position(), 0);
}

}  // namespace cube
