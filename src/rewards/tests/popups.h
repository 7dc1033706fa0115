#pragma once

#include <gtest/gtest.h>

#include "tests/robot/robot.h"

namespace rewards {

// The refusal shows one popup, which the first tap after its opening closes.
inline void DismissError(robot::Robot& robot) {
  robot.WaitFor("ErrorPopup/Ok");
  robot.Wait(0.5f);
  robot.Tap("ErrorPopup/Ok");
  robot.Wait(1);
  EXPECT_FALSE(robot.Sees("ErrorPopup/Ok"));
}

}  // namespace rewards
