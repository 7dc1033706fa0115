#include "tests/robot/robot.h"

#include "app/app.h"

namespace robot {

void Robot::Start() {
  ServedRig::Start();
  if (beforeStart) beforeStart();
  app::Start();
}

}  // namespace robot
