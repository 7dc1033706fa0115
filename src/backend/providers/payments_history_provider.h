#pragma once

#include "backend/api/models/payments.h"
#include "backend/providers/cache.h"

namespace backend {

// The payouts by each payment method. Another account's sign-in empties them.
class PaymentsHistoryProvider {
 public:
  // While this is set, every read fetches. Nothing here clears it, since a payout may settle at any time.
  static bool IsForceUpdate();
  static void SetForceUpdate(bool isForced = true);

  // Nothing after a failure, even when an earlier answer is cached.
  static engine::Task<Rows<PaymentTransactionHistory>> FetchPaymentHistoryById(int paymentMethodId);
  // No cached payout by this method is pending.
  static bool IsPaymentMethodReadyToTransfer(int paymentMethodId);
};

}  // namespace backend
