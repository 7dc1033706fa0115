#pragma once

#include "server/core/router.h"
#include "server/payments/payout_status.h"

namespace server {

// Ends the player's pending payouts before their time. A failed one goes back into the wallet.
void SettlePayouts(Context& context, PlayerId player, PayoutStatus outcome);

void AddPayouts(Router& router);

}  // namespace server
