#pragma once

#include <QString>
#include "engine/core/settings.h"

namespace campaigns {

// Ends in a slash.
inline QString ExchangeAddress() { return engine::Setting<QString>("/exchange/address"); }

}  // namespace campaigns
