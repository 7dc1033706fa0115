#pragma once

#include "engine/core/callback.h"

namespace wallet {

// Decides when a pack is offered in a popup, and which.
class IapOfferController {
 public:
  // Once, before the sign-in.
  static void Install();
  // After each sign-in, and when the hub is ready. The first of these only takes note; each later one arms the offers.
  static void OnCheckOpeningOffers();

  // With no offer to make, onClosed runs at once.
  static void CheckSkipAdsOffers(engine::Callback<> onClosed, engine::Callback<> onGoToMarket);
};

}  // namespace wallet
