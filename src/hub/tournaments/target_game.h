#pragma once

#include "engine/core/per_run.h"
#include "foundation/enums.h"

namespace hub {

// The game that the tournaments page turns to when it opens: at first that of the first card, later the one whose
// result led there.
inline foundation::GameName& TargetGameName() {
  struct Target {
    foundation::GameName gameName = foundation::GameName::none;
  };
  return engine::PerRun<Target>().gameName;
}

}  // namespace hub
