#pragma once

#include "tests/robot/robot.h"

namespace rewards {

// Expects at least one.
inline void DismissErrors(robot::Robot& robot) {
  do {
    robot.Tap("ErrorPopup/Ok");
    robot.Wait(1);
  } while (robot.Sees("ErrorPopup/Ok"));
}

}  // namespace rewards
