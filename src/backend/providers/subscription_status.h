#pragma once

#include "backend/api/models/store.h"
#include "backend/providers/cache.h"
#include "backend/providers/user_provider.h"

namespace backend {

// The player's subscriptions, fetched at sign-in and after every purchase. One that is not known is not active.
class SubscriptionStatus : public UserProvider {
 public:
  explicit SubscriptionStatus(User* user);

  engine::Task<> FetchSubscriptions();
  engine::Task<> UpdateCachedSubscriptions() { return FetchSubscriptions(); }
  // After every fetch, also a failed one.
  static inline engine::Event<> OnSubscriptionStatusUpdated;

  std::optional<Subscription> GetSubscription(SubscriptionId id) const;
  // Up to and including its last instant.
  bool IsSubscriptionActive(SubscriptionId id) const;
  bool IsSubscriptionInfinite(SubscriptionId id) const;
  // In seconds. Negative once it has ended, and 0 when there is none.
  double ReturnSubscriptionLeftTime(SubscriptionId id) const;
  engine::Task<float> GetSubscriptionQuantity(SubscriptionId id) const;

 private:
  Rows<Subscription> subscriptions_;
};

}  // namespace backend
