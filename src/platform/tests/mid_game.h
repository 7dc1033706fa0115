#pragma once

#include "engine/scene/scene.h"
#include "platform/tests/platform_rig.h"

namespace platform {

// A player in the middle of a free game.
class MidGame : public testing::Test {
 protected:
  MidGame() { rig.Open(GameType::Free); }

  PlatformRig rig;
};

}  // namespace platform
