/*
 * Answers questions about the player's subscriptions by asking the backend's status object anew on
 * each call, so nothing here can go stale.
 */
#include "wallet/purchases/subscriptions.h"

#include "backend/api/user.h"
#include "backend/api/zinto_client_api.h"
#include "backend/providers/subscription_status.h"
#include "engine/text/date_text.h"
#include "engine/text/number_text.h"
#include "engine/text/terms.h"

namespace wallet::subscriptions {
namespace {

const backend::SubscriptionStatus* Status() {
  const backend::User* user = backend::ZintoClientApi::StaticClient();
  return user ? user->SubscriptionStatus : nullptr;
}

}  // namespace

bool IsActive(SubscriptionId id) { return Status() && Status()->IsSubscriptionActive(id); }

bool IsInfinite(SubscriptionId id) { return Status() && Status()->IsSubscriptionInfinite(id); }

QString ActiveProductId(SubscriptionId id) {
  // IsActive() comes first because it rules out a null Status() before the subscription is read.
  return IsActive(id) ? Status()->GetSubscription(id)->ProductId : QString();
}

QString LeftTimeText(SubscriptionId id, const char* dayTerm) {
  constexpr qint64 DAY = 24 * 60 * 60;
  const double left = Status() ? Status()->ReturnSubscriptionLeftTime(id) : 0;
  if (left <= 0) return {};
  const auto seconds = static_cast<qint64>(left);
  // Exactly 86400 seconds still read as hours, while 90000 give 1 and the day word, since the
  // division drops the rest.
  if (left <= DAY) return engine::HoursText(seconds);
  return engine::terms::CountText(seconds / DAY, dayTerm);
}

}  // namespace wallet::subscriptions
