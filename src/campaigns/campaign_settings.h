#pragma once

#include <QString>
#include "engine/core/settings.h"

namespace campaigns {

// Ends in a slash.
inline QString ExchangeAddress() { return engine::Setting<QString>("/exchange/address"); }

// Off, the hub does not lead to the exchange by itself: neither its banner nor its reminder appears.
inline bool IsExchangePromoted() { return engine::Setting("/exchange/isPromoted", true); }

}  // namespace campaigns
