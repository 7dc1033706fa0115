#pragma once

#include "backend/api/models/store.h"

// The signed-in player's subscriptions. Without a player there are none.
namespace wallet::subscriptions {

using backend::SubscriptionId;

bool IsActive(SubscriptionId id);
bool IsInfinite(SubscriptionId id);
// Empty unless it is active.
QString ActiveProductId(SubscriptionId id);
// "3 Day" above 24 hours, else "05:03:09"; empty when no time is left.
QString LeftTimeText(SubscriptionId id);

}  // namespace wallet::subscriptions
