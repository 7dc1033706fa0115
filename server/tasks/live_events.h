#pragma once

#include "server/core/router.h"

namespace server {

// The numbers travel on the wire.
enum class LiveEvent { Jackpot = 0, ConditionalReward = 2, CallToAction = 3, Campaigns = 4 };

// The end of the jackpot period that the player is in: a new player's own first day, and then everybody's.
Time JackpotEnd(Context& context, PlayerId player);

// Live events, partner campaigns and the call-to-action setting.
void AddLiveEvents(Router& router);

}  // namespace server
