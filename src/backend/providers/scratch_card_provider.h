#pragma once

#include "backend/api/models/rewards.h"
#include "backend/providers/cache.h"
#include "backend/providers/user_provider.h"

namespace backend {

// The scratch cards that come with a multiplier subscription.
class ScratchCardProvider : public UserProvider {
 public:
  static constexpr int NOT_SCRATCHED = -1;

  explicit ScratchCardProvider(User* user);

  engine::Task<std::optional<ScratchCardLimit>> GetScratchCardLimit(QString productId);
  // How many cards the player holds. After a failed fetch, as last known.
  engine::Task<int> GetScratchCardAmount();
  // The value under the card, or NOT_SCRATCHED after a failure or without an active multiplier.
  engine::Task<int> ScratchCard();
  // The cards scratched since the sign-in, which tells one active scratch from the next.
  int ScratchCount() const { return scratchCount_; }

  bool IsForceUpdateRequired = true;
  // A card has been scratched. Whoever uses its value up clears this.
  bool IsActiveScratchExist = false;
  int ActiveScratchValue = 0;

 private:
  void OnSubscriptionBought(const QString& productId);

  int scratchCardAmount_ = 0;
  int scratchCount_ = 0;
  RowCache<ScratchCardLimit> cardLimits_;
};

// Reports and ends the record of a bought multiplier, once that has run out of time or of cards.
engine::Task<> CheckMultiplierEndCondition();

}  // namespace backend
