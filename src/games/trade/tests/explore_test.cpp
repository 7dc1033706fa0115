/*
 * Runs an untouched free round for each parameter from 8 to 29 and prints how far the chart's tip
 * strays once its slide is added. It measures rather than judges, and asserts no more than that
 * the chart exists.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "tests/robot/robot.h"

namespace trade {
namespace {

class Explore : public testing::TestWithParam<int> {};

TEST_P(Explore, TipInView) {
  robot::Robot robot(GetParam());
  robot.StartAsVeteran();
  robot.OpenFreeGame(robot::GameName::tradesimulator);
  robot.WaitFor("Trade/Time");
  QQuickItem* chart = robot.Find("Chart");
  ASSERT_TRUE(chart);
  double lo = 1e9, hi = -1e9;
  // Ends at the reckoning or after 4200 steps, so a round that never finishes cannot hang the
  // test.
  for (int frame = 0; frame < 60 * 70 && !robot.Sees("Reckoning"); ++frame) {
    robot.Step();
    const QPointF tip = chart->property("tip").toPointF();
    const double slideY = chart->property("slideY").toDouble();
    const double shown = tip.y() + slideY;
    lo = std::min(lo, shown);
    hi = std::max(hi, shown);
    if (frame % 30 == 0 && (shown < 0.2 || shown > 4.0))
      std::cerr << "frame " << frame << " tip " << tip.y() << " slideY " << slideY << " shown " << shown << "\n";
  }
  std::cerr << "lo " << lo << " hi " << hi << "\n";
}

INSTANTIATE_TEST_SUITE_P(Trade, Explore, testing::Range(8, 30));

}  // namespace
}  // namespace trade
