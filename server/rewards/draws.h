#pragma once

#include "server/core/router.h"

namespace server {

// The numbers travel on the wire.
enum class WheelPlacement { MicroTask = 0, DailyReward = 1 };

// One prize of that wheel, drawn by rate.
Json DrawWheelPrize(Context& context, WheelPlacement placement);
// The right to one spin. With the id of a prize, the spin will land on it.
void GrantSpin(Context& context, PlayerId player, WheelPlacement placement, std::int64_t prize = 0);

// The prize wheel and the jackpot.
void AddDraws(Router& router);

}  // namespace server
