#pragma once

#include "backend/api/models/store.h"

// The signed-in player's subscriptions. Without a player there are none.
namespace wallet::subscriptions {

using backend::SubscriptionId;

bool IsActive(SubscriptionId id);
bool IsInfinite(SubscriptionId id);
// Empty unless it is active.
QString ActiveProductId(SubscriptionId id);
// Whole days and the day word above 24 hours ("3 Day"), else "05:03:09"; empty when no time is left.
QString LeftTimeText(SubscriptionId id, const char* dayTerm);

}  // namespace wallet::subscriptions
