#include "backend/providers/subscription_status.h"

#include "backend/api/zinto_client_api.h"
#include "backend/providers/iap_product_items_status.h"
#include "foundation/time/safe_date_time.h"

namespace backend {

using foundation::SafeDateTime;

SubscriptionStatus::SubscriptionStatus(User* user) : UserProvider(user) {
  ListenUntilReplaced(ZintoClientApi::OnSubscriptionBought, this, &SubscriptionStatus::FetchSubscriptions);
  FetchSubscriptions();
}

engine::Task<> SubscriptionStatus::FetchSubscriptions() {
  if (const auto result = co_await ZintoClientApi::GetUserSubscriptions()) subscriptions_ = result->Subscriptions;
  OnSubscriptionStatusUpdated.Raise();
}

std::optional<Subscription> SubscriptionStatus::GetSubscription(SubscriptionId id) const {
  return FirstWith(subscriptions_, &Subscription::SubscriptionId, id);
}

bool SubscriptionStatus::IsSubscriptionActive(SubscriptionId id) const {
  const auto subscription = GetSubscription(id);
  return subscription && subscription->EndDate >= SafeDateTime::UtcNow();
}

bool SubscriptionStatus::IsSubscriptionInfinite(SubscriptionId id) const {
  constexpr int LIFETIME_YEAR = 6000;
  const auto subscription = GetSubscription(id);
  return subscription && subscription->EndDate.date().year() >= LIFETIME_YEAR;
}

double SubscriptionStatus::ReturnSubscriptionLeftTime(SubscriptionId id) const {
  const auto subscription = GetSubscription(id);
  return subscription ? static_cast<double>(SafeDateTime::UtcNow().msecsTo(subscription->EndDate)) / 1000 : 0;
}

engine::Task<float> SubscriptionStatus::GetSubscriptionQuantity(SubscriptionId id) const {
  const auto subscription = GetSubscription(id);
  if (!subscription) co_return 0;
  co_return co_await IapProductItemsStatus::GetItemQuantity(subscription->ProductId);
}

}  // namespace backend
