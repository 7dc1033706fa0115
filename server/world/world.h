#pragma once

#include <string>

#include "server/core/router.h"

namespace server {

// The value of a game setting, as seeded: a number, a text or an object.
const Json& GameSetting(Context& context, const std::string& key);

// How much of a currency ("USDT") these dollars buy, by the rates that the client is served.
Decimal DollarsIn(Context& context, const std::string& currency, Decimal dollars);

// What is the same for everybody: the game settings, the time and the exchange rates.
void AddWorld(Router& router);

}  // namespace server
