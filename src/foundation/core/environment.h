#pragma once

#include "engine/core/settings.h"
#include "foundation/enums.h"

namespace foundation {

// A setting that names no environment counts as production, where nothing is logged and no tester's tool opens.
inline EnvironmentType Environment() { return engine::Setting("/environment", EnvironmentType::PROD); }

}  // namespace foundation
