/*
 * Carries out the table's swaps and boosters. ChooseBooster stores a choice, and ApplyRequests
 * uses it up in a later step, once a cube waits in running play: it swaps the cube, makes it a
 * bomb or starts the lane cleaner. StepCleaner then takes the cleaner from phase to phase, by
 * timer except for the sweep, which ends where it is blocked.
 */
#include <cmath>

#include "games/cube/rules/layout.h"
#include "games/cube/rules/table.h"

namespace cube {
namespace {

using namespace layout;
using Phase = LaneCleanerBooster::Phase;

constexpr float BOMB_PREPARATION = 0.7f;
constexpr float CLEANER_REACH = 0.25f;
constexpr float CLEANER_SPEED = 6;
constexpr float CLEANER_PHASE_SECONDS = 0.2f;

// Measures to the cube's surface in its own frame, so a turned cube counts rightly and a point
// inside gives 0. A local offset of (0.5, 0, 0) gives 0.5 - 0.24 = 0.26.
float DistanceToCube(QVector3D point, const Cube& cube) {
  const QVector3D local = cube.body.Rotation().conjugated().rotatedVector(point - cube.Position());
  const auto outside = [](float offset) { return std::max(std::abs(offset) - CUBE_SIZE / 2, 0.f); };
  return QVector3D(outside(local.x()), outside(local.y()), outside(local.z())).length();
}

}  // namespace

void Table::ChooseBooster(Booster booster) {
  chosenBooster_ = booster;
  if (!IsCleanerReady()) return;
  SetCleanerPhase(Phase::Away);
  // With no delay, the next step hands out a cube before it calls ApplyRequests, so the stored
  // choice finds one to work on.
  HandOutLater(0, maxCubeNumberToSpawn_);
}

void Table::ApplyRequests() {
  // Not under a stop: a swap would lose its points, and a bomb would prepare behind a panel.
  if (!selectedCube_ || cleaner_.phase != Phase::Away || !IsGamePlaying()) return;
  Cube& cube = *selectedCube_;

  if (!chosenBooster_) {
    if (!std::exchange(isDollarSwapDue_, false)) return;
    selectedCubeWasDollar_ = true;
    // A mergy cube or a bomb stays; the flag set above then makes the next cube the dollar cube.
    if (cube.mode != Mode::Mergy && cube.mode != Mode::Bomb) SwapSelectedCube();
    return;
  }

  // The dollar cube comes back after the booster.
  if (cube.IsDollarCube()) selectedCubeWasDollar_ = true;
  switch (*std::exchange(chosenBooster_, std::nullopt)) {
    case Booster::Mergy:
      isNextMergy_ = true;
      return SwapSelectedCube();
    case Booster::Bomb:
      cube.mode = Mode::Bomb;
      cube.body.SetRound(true);
      SetStopped(Stop::BombPreparation, true);
      untilBombReady_.Start(BOMB_PREPARATION);
      return OnEffect.Raise(Effect::BombChoice, cube.Position(), 0);
    case Booster::LaneCleaner:
      SetCleanerPhase(Phase::Morphing);
      return OnEffect.Raise(Effect::CleanerChoice, cube.Position(), 0);
  }
}

void Table::SwapSelectedCube() {
  OnEffect.Raise(Effect::Swap, selectedCube_->Position(), 0);
  ReturnSelectedCube();
  HandOutLater(0.05f, 1);
}

void Table::ExplosionActivate(QVector3D point, float radius) {
  OnEffect.Raise(Effect::Explosion, point, 0);
  for (Cube& cube : cubes_) {
    if (!cube.IsActive() || cube.IsDollarCube() || DistanceToCube(point, cube) > radius) continue;
    OnEffect.Raise(Effect::Blasted, cube.Position(), cube.number);
    ReturnToPool(cube);
  }
}

void Table::SetCleanerPhase(Phase phase) {
  cleaner_.phase = phase;
  cleaner_.untilNextPhase.Start(CLEANER_PHASE_SECONDS);
}

void Table::StepCleaner() {
  if (cleaner_.phase == Phase::Sweeping) return Sweep();
  if (!cleaner_.untilNextPhase.RunsOut(STEP)) return;

  if (cleaner_.phase == Phase::Morphing) {
    // The cube stays for the morph and goes now. This also cancels the next cube, which would
    // otherwise arrive beside the cleaner.
    ReturnSelectedCube();
    cleaner_.position = {0, REST_Y, 0};
    SetCleanerPhase(Phase::Growing);
  } else if (cleaner_.phase == Phase::Growing) {
    SetCleanerPhase(Phase::Ready);
    // A booster chosen while the cleaner was forming replaces it as soon as it is ready.
    if (chosenBooster_) ChooseBooster(*chosenBooster_);
  } else if (cleaner_.phase == Phase::Ending) {
    SetCleanerPhase(Phase::Away);
    HandOutLater(0, maxCubeNumberToSpawn_);
  }
}

void Table::Sweep() {
  cleaner_.position += {0, 0, CLEANER_SPEED * STEP};
  bool isBlocked = cleaner_.position.z() + CLEANER_REACH >= pusher_.BackOfTable();
  for (Cube& cube : cubes_) {
    if (!cube.IsActive() || cube.IsDollarCube()) continue;
    // It is a column, so cubes that lie on others go too.
    const QVector3D axis(cleaner_.position.x(), cube.Position().y(), cleaner_.position.z());
    if (DistanceToCube(axis, cube) > CLEANER_REACH) continue;
    if (cube.isObstacle) {
      isBlocked = true;
    } else {
      OnEffect.Raise(Effect::Cleaned, cube.Position(), cube.number);
      ReturnToPool(cube);
    }
  }
  // Acted on after the loop, so an obstacle does not spare other cubes within reach in this step.
  if (isBlocked) SetCleanerPhase(Phase::Ending);
}

}  // namespace cube
