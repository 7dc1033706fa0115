#pragma once

#include <deque>
#include <set>

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "games/cube/rules/cube.h"
#include "games/cube/rules/pusher_controller.h"

namespace cube {

// Two cubes of this number make an obstacle.
inline constexpr int LAST_NUMBER = 2048;

// The values are the tiers.
enum class Booster { Mergy = 1, Bomb, LaneCleaner };
// Play goes on only while there is none of these.
enum class Stop { StartPanel, Onboarding, Lesson, Pause, BombPreparation, End };
// What happened at a point of the table, for the sound and the picture.
enum class Effect {
  Release,
  Merge,
  MergyMerge,
  Obstacle,
  Dollar,
  Explosion,
  Blasted,
  Cleaned,
  // The waiting cube is replaced, or turned into a booster.
  Swap,
  BombChoice,
  CleanerChoice,
  Push
};

struct LaneCleanerBooster {
  enum class Phase { Away, Morphing, Growing, Ready, Sweeping, Ending };

  Phase phase = Phase::Away;
  QVector3D position;
  Timer untilNextPhase;
};

// Everything on the table and its rules. It knows no clock, screen or wallet.
class Table {
 public:
  Table(engine::Random& random, bool isFirstPlay);

  void Advance(float seconds);

  void SetStopped(Stop reason, bool isStopped);
  bool IsStoppedBy(Stop reason) const { return stops_.contains(reason); }
  bool IsGamePlaying() const { return stops_.empty(); }

  // Whether there is a cube or a lane cleaner to drag and let go.
  bool CanAim() const;
  float AimX() const;
  void SetAimX(float x);
  void Release();

  // These two take effect as soon as there is a throwable cube.
  void ChooseBooster(Booster booster);
  void RequestDollarCube() { isDollarSwapDue_ = true; }

  // Null for a number that no cube has: one outside 2 to 262144, or not a power of two.
  Cube* SpawnMergedCube(int number, QVector3D point);
  void ReturnSelectedCube();
  // Clears the table without scoring; nothing comes after.
  void GameOver();

  // The pool: those that are not active are in it too.
  const std::deque<Cube>& Cubes() const { return cubes_; }
  const Cube* SelectedCube() const { return selectedCube_; }
  const LaneCleanerBooster& Cleaner() const { return cleaner_; }
  // It waits at the launch point to be let go.
  bool IsCleanerReady() const { return cleaner_.phase == LaneCleanerBooster::Phase::Ready; }
  QVector3D PusherFront() const { return pusher_.Front(); }
  bool HasSettledCubeBefore(float z) const;

  int score = 0;
  // Points and labels are multiplied by it. Nothing raises it above 1.
  int streak = 1;
  int maximumReachedNumber = 16;
  int mergeCount = 0;
  int diceCount = 0;

  // With the number that its label shows or its money is counted from, else 0.
  engine::Event<Effect, QVector3D, int> OnEffect;
  engine::Event<> OnActivateCube;
  engine::Event<> OnThrow;
  engine::Event<Booster> OnBoosterActuallyUsed;
  engine::Event<int> OnMaximumNumberReach;
  // Play has stopped for it. It does not come again until Stop::End is lifted.
  engine::Event<> OnEndLineCrossed;

 private:
  void Step();
  void StepCube(Cube& cube);
  void StepPusher();
  void SpawnNewCubes();
  void CheckEndLine();
  Cube& AddToPool();
  Cube* SelectPool(int number);
  void ReturnToPool(Cube& cube);
  void ResetPool();
  void HandOutLater(float seconds, int differentPoolCount);
  void SelectRandomPool(int differentPoolCount);
  int DrawNumber(int differentPoolCount) { return 2 << random_.Int(0, differentPoolCount); }
  void ThrowCube();

  // merging.cpp
  void Deliver(const engine::physics3d::Contact& contact);
  void Touch(Cube& cube, Cube* other, bool hasBegun);
  void EndThrow(Cube& cube, float nextCubeDelay);
  void ControlCollision(Cube& first, Cube& second);
  void Merge(Cube& first, Cube& second, Effect effect);
  void MoveToOtherCube(Cube& cube);

  // boosters.cpp
  void ApplyRequests();
  void SwapSelectedCube();
  void ExplosionActivate(QVector3D point, float radius);
  void StepCleaner();
  void Sweep();
  void SetCleanerPhase(LaneCleanerBooster::Phase phase);

  static constexpr float STEP = 1.f / 120;

  engine::Random& random_;
  engine::physics3d::World world_;
  std::deque<engine::physics3d::Body> walls_;
  PusherController pusher_;
  std::deque<Cube> cubes_;
  LaneCleanerBooster cleaner_;
  std::set<Stop> stops_{Stop::StartPanel};
  float unspentSeconds_ = 0;
  bool isOver_ = false;

  Cube* selectedCube_ = nullptr;
  // One timer for every reason, so two throwable cubes can never come.
  Timer untilNextCube_;
  int nextPoolCount_ = 1;
  bool isNextMergy_ = false;
  bool selectedCubeWasDollar_ = false;
  bool isDollarSwapDue_ = false;
  std::optional<Booster> chosenBooster_;
  Timer untilBombReady_;
  Timer untilPush_;

  int maxCubeNumberToSpawn_ = 3;
  int numberThreshold_ = 128;
};

// A cube's body is tagged with its place in the pool; these are the others.
inline constexpr int UNTAGGED = -1;
inline constexpr int OBSTACLE_TAG = -2;

}  // namespace cube
