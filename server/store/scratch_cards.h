#pragma once

#include "server/core/router.h"

namespace server {

// Call it before the multiplier is renewed: cards left over from one that has ended are lost.
void GrantScratchCards(Context& context, PlayerId player, std::int64_t cards);
// The value of the last scratched card, once; otherwise 1.
std::int64_t TakeMultiplier(Context& context, PlayerId player);

void AddScratchCards(Router& router);

}  // namespace server
