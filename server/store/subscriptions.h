#pragma once

#include <optional>
#include <string>

#include "server/core/router.h"

namespace server {

// The numbers travel on the wire.
enum class Subscription { NoAds = 0, Multiplier = 1 };

// The product that the subscription was last bought as, while it runs.
std::optional<std::string> RunningProduct(Context& context, PlayerId player, Subscription subscription);
// Starts it, or adds to the time that it has left. No hours mean for life.
void Subscribe(Context& context, PlayerId player, Subscription subscription, const std::string& product,
               std::optional<std::chrono::hours> hours);
void EndSubscription(Context& context, PlayerId player, Subscription subscription);

void AddSubscriptions(Router& router);

}  // namespace server
