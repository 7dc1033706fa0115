#pragma once

#include <functional>

#include "tests/robot/served_rig.h"

namespace robot {

// Plays the whole app.
class Robot : public ServedRig {
 public:
  using ServedRig::ServedRig;

  // Opens the app, as a tap on its icon would, and does not wait for anything.
  void Start() override;

  // Runs at every start, when the run exists but the app has not begun: the time to steer the stand-ins.
  std::function<void()> beforeStart;
};

}  // namespace robot
