#pragma once

#include <functional>

#include "foundation/enums.h"

namespace wallet {

enum class OfferKind { Opening, NoAds, Multiplier, Tokens, SkipAds };

// The pack to offer next, by what the player has bought before.
foundation::ShopType NextOffer(OfferKind kind, const std::function<bool(foundation::ShopType)>& isBought);

}  // namespace wallet
