#pragma once

#include <QString>

#include "backend/api/models/payments.h"
#include "engine/time/routine.h"

namespace tasks {

// What the payout pages need to know. It lies on this floor because the sign-up link is a task's.
class PaymentClientApi {
 public:
  // The money balance in the method's coin; 0 while there is no rate for it.
  static float ReturnPaymentCoinAmount(const backend::PaymentMethodResponse& method);
  // The signed-in user's link to the exchange's sign-up, or an empty text.
  static engine::Task<QString> ReturnBinanceSignUpUri();
};

}  // namespace tasks
