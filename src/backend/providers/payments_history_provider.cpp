/*
 * Caches the payouts separately for each payment method, and tells from them whether a new
 * transfer may start. A fetch stores its answer only if the user who asked is still signed in, and
 * the replacement of a signed-out user clears all entries.
 */
#include "backend/providers/payments_history_provider.h"

#include <map>

#include "backend/api/zinto_client_api.h"

namespace backend {
namespace {

constexpr int WEEKS_OF_HISTORY = 40;

struct Payouts : QObject {
  Payouts() {
    ZintoClientApi::OnUserReplaced.Listen(this, [this](const User& previous) {
      if (!previous.IsSignedIn()) byMethod.clear();
    });
  }

  std::map<int, Rows<PaymentTransactionHistory>> byMethod;
  bool isForced = false;
};

}  // namespace

bool PaymentsHistoryProvider::IsForceUpdate() { return engine::PerRun<Payouts>().isForced; }
void PaymentsHistoryProvider::SetForceUpdate(bool isForced) { engine::PerRun<Payouts>().isForced = isForced; }

engine::Task<Rows<PaymentTransactionHistory>> PaymentsHistoryProvider::FetchPaymentHistoryById(int paymentMethodId) {
  Payouts& payouts = engine::PerRun<Payouts>();
  if (!payouts.isForced && payouts.byMethod.contains(paymentMethodId)) co_return payouts.byMethod[paymentMethodId];

  // Noted before the request, so that an answer arriving after a sign-out is neither stored nor
  // returned, and cannot end up among the next user's payouts.
  const User* sender = ZintoClientApi::StaticClient();
  const auto result = co_await ZintoClientApi::GetPaymentHistory(
      {.IntervalWeek = WEEKS_OF_HISTORY, .PaymentMethodId = paymentMethodId});
  if (!result || !sender || !sender->IsSignedIn()) co_return std::nullopt;
  payouts.byMethod[paymentMethodId] = result->data;
  co_return result->data;
}

bool PaymentsHistoryProvider::IsPaymentMethodReadyToTransfer(int paymentMethodId) {
  const auto& byMethod = engine::PerRun<Payouts>().byMethod;
  // Uses find, because operator[] would add an empty entry that FetchPaymentHistoryById would then
  // take for a cached answer.
  const auto entry = byMethod.find(paymentMethodId);
  // A method that has not been fetched counts as ready, and a single pending payout is enough to
  // make it not ready.
  return entry == byMethod.end() ||
         !FirstWith(entry->second, &PaymentTransactionHistory::Status, PaymentTransactionStatus::Pending);
}

}  // namespace backend
