/*
 * Tests the rules without a scene or a robot: a table takes a seeded random generator, is stepped
 * by hand at 60 frames a second, and is judged by its cubes, score and events. FirstTable starts
 * from the known opening of a first game, so its expected scores can be worked out from the cubes
 * 4, 2 and 8. The last test plays random rounds and checks rules that must hold in every frame.
 */
#include "games/cube/rules/table.h"

#include <gtest/gtest.h>

#include "games/cube/rules/layout.h"
#include "games/cube/rules/streak_controller.h"

namespace cube {
namespace {

// Advances in fixed frames, so one second is about 60 calls, and a remainder is rounded up to a
// whole frame.
void Wait(Table& table, float seconds) {
  for (; seconds > 0; seconds -= 1.f / 60) table.Advance(1.f / 60);
}

// Leaves out the waiting cube, so the 2 in hand does not count as one on the table.
int Count(const Table& table, int number) {
  return static_cast<int>(std::ranges::count_if(
      table.Cubes(), [number](const Cube& cube) { return cube.number == number && !cube.isSelected; }));
}

// 4, 2 and 8 lie on the table from left to right, and a 2 waits.
class FirstTable : public testing::Test {
 protected:
  FirstTable() {
    // The table starts stopped for the start panel, and Advance would not get play going before
    // this.
    table.SetStopped(Stop::StartPanel, false);
    Wait(table, 1);
  }

  void ThrowAt(float x) {
    // Gives a booster chosen just before time to get ready; the wait at the end lets the throw
    // land and merge.
    Wait(table, 1);
    table.SetAimX(x);
    table.Release();
    Wait(table, 2);
  }

  QObject listener;
  // Members are built in this order and destroyed in reverse, so the generator exists before the
  // table and outlives it.
  engine::Random random{1};
  Table table{random, true};
};

TEST_F(FirstTable, AMergyCubeDoublesWhatItHits) {
  table.ChooseBooster(Booster::Mergy);
  ThrowAt(0.8f);
  // The 8 lies in the lane at 0.8, and doubling it leaves one 16.
  EXPECT_EQ(Count(table, 16), 1);
  EXPECT_EQ(table.score, 2 + 10);
}

TEST_F(FirstTable, ABombScoresItselfAndAllAroundIt) {
  table.ChooseBooster(Booster::Bomb);
  ThrowAt(0);
  // The three lying cubes give 14, and the bomb itself adds 2.
  EXPECT_EQ(table.score, 2 + 4 + 2 + 8);
  EXPECT_TRUE(table.CanAim());
}

TEST_F(FirstTable, TheCleanerClearsOneLane) {
  table.ChooseBooster(Booster::LaneCleaner);
  ThrowAt(0.8f);
  // Just the 8 is in this lane; the 4 and the 2 stay and add nothing.
  EXPECT_EQ(table.score, 2 + 8);
  EXPECT_TRUE(table.SelectedCube());
}

TEST_F(FirstTable, TheDollarCubeEarnsByTheCubeItHits) {
  int earnedFor = 0;
  table.OnEffect.Listen(&listener, [&](Effect effect, QVector3D, int number) {
    if (effect == Effect::Dollar) earnedFor += number;
  });
  table.RequestDollarCube();
  ThrowAt(-0.8f);
  // The lane at -0.8 holds the 4, and the effect carries the number of the cube that was hit.
  EXPECT_EQ(earnedFor, 4);
  EXPECT_EQ(table.score, 2 + 4);
}

TEST_F(FirstTable, TwoOfTheLastNumberMakeAnObstacle) {
  // The cubes are placed and not thrown, so canMerge is set by hand.
  for (const float z : {2.f, 2.47f}) table.SpawnMergedCube(LAST_NUMBER, {0, layout::REST_Y, z})->canMerge = true;
  Wait(table, 1);
  // One cube with the last number is left of the two, while the maximum is recorded as their
  // doubled value.
  EXPECT_EQ(Count(table, LAST_NUMBER), 1);
  EXPECT_EQ(table.score, LAST_NUMBER);
  EXPECT_EQ(table.maximumReachedNumber, 2 * LAST_NUMBER);
}

TEST_F(FirstTable, TheEndLineReportsOnceAndScoresNothing) {
  int reports = 0;
  table.OnEndLineCrossed.Listen(&listener, [&] { ++reports; });
  // Two cubes lie over the line at once, yet the table must report a single crossing.
  for (const float x : {-1.f, 1.f}) table.SpawnMergedCube(64, {x, layout::REST_Y, 0.5f});
  Wait(table, 1);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(Count(table, 64), 0);
  EXPECT_EQ(table.score, 0);
  EXPECT_FALSE(table.IsGamePlaying());
}

// Powers of two from 2 to 262144 are placed. The others are refused with null and must leave the
// number of active cubes as it was.
TEST_F(FirstTable, OnlyNumbersThatHaveAPoolArePlaced) {
  const auto active = [this] { return std::ranges::count_if(table.Cubes(), &Cube::IsActive); };
  for (const auto& [number, isPlaced] : std::vector<std::pair<int, bool>>{
           {2, true}, {262144, true}, {0, false}, {1, false}, {-2, false}, {6, false}, {524288, false}}) {
    SCOPED_TRACE(number);
    const auto before = active();
    const Cube* cube = table.SpawnMergedCube(number, {0, layout::REST_Y, 3});
    EXPECT_EQ(cube != nullptr, isPlaced);
    EXPECT_EQ(active(), before + (isPlaced ? 1 : 0));
  }
}

TEST(CubeStreak, EachFullBarTakesMoreMergesAndNoneComesAtTheMaximumStreak) {
  // Gives the number of merges it took to fill the bar, or 0 if 100 were not enough.
  const auto mergesToFill = [](StreakController& bar, int streak) {
    for (int merges = 1; merges <= 100; ++merges) {
      if (bar.IncreaseStreakSliderPoint(streak)) return merges;
    }
    return 0;
  };
  StreakController bar;
  const int first = mergesToFill(bar, 1);
  const int second = mergesToFill(bar, 1);
  EXPECT_GT(first, 1);
  EXPECT_GT(second, first);
  EXPECT_GT(mergesToFill(bar, 1), second);
  // The streak is never raised; an authored maximum of 1 or less keeps the bar from ever counting as full.
  EXPECT_EQ(mergesToFill(bar, 2), 0);
  StreakController atOne;
  atOne.maximumStreak = 1;
  EXPECT_EQ(mergesToFill(atOne, 1), 0);
  EXPECT_EQ(atOne.Value(), 1);
}

// Plays six seeds for up to a minute each, 3600 frames, with boosters, money cubes and throws at
// random moments. The seed in the trace is enough to repeat a failure.
TEST(CubeTable, InRandomRoundsNoCubeLeavesAndExactlyOneComes) {
  for (int seed = 0; seed < 6; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random random(seed);
    Table table(random, false);
    table.SetStopped(Stop::StartPanel, false);
    int framesWithoutCube = 0;
    for (int frame = 0; frame < 60 * 60 && !table.IsStoppedBy(Stop::End); ++frame) {
      if (random.Int(0, 500) == 0) table.ChooseBooster(static_cast<Booster>(random.Int(1, 4)));
      if (random.Int(0, 700) == 0) table.RequestDollarCube();
      if (random.Int(0, 15) == 0) {
        table.SetAimX(random.Float(-1.2f, 1.2f));
        // Called whether or not there is something to throw, so a release at a bad moment is
        // covered too.
        table.Release();
      }
      framesWithoutCube = table.CanAim() ? 0 : framesWithoutCube + 1;
      table.Advance(1.f / 60);

      // At 60 frames a second this allows just under four seconds without anything to aim.
      ASSERT_LT(framesWithoutCube, 240);
      ASSERT_LE(std::ranges::count(table.Cubes(), true, &Cube::isSelected), 1);
      for (const Cube& cube : table.Cubes()) {
        if (!cube.IsActive()) continue;
        const QVector3D at = cube.Position();
        ASSERT_TRUE(std::abs(at.x()) < layout::HALF_WIDTH && at.y() > 0 && at.z() < layout::FAR_Z);
      }
    }
  }
}

}  // namespace
}  // namespace cube
