#pragma once

#include "engine/time/routine.h"

namespace app {

// Asks whether this version may run.
class AppUpdateManager {
 public:
  // Whether start-up may go on. It may under an offered update, but not under a forced one.
  static engine::Task<bool> Initialize();

  // While start-up is held at the prompt, the loading screen stands still.
  static bool IsUpdatePopUpActive();
};

}  // namespace app
