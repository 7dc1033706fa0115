#pragma once

#include "backend/api/models/payments.h"
#include "backend/providers/cache.h"

namespace backend {

// The ways to be paid out, with the accounts that the player has linked. Another account's sign-in empties them.
class PaymentMethodsProvider {
 public:
  using Method = std::optional<PaymentMethodResponse>;

  static constexpr char BinancePaymentName[] = "Binance";
  static constexpr char ZiveDuvodPaymentName[] = "Zıve Duvod";  // with a dotless i

  // While this is set, reads fetch again. The first that succeeds raises OnPaymentMethodsUpdated and clears it.
  static bool ForceUpdatePaymentMethods();
  static void SetForceUpdatePaymentMethods(bool isForced = true);
  static inline engine::Event<> OnPaymentMethodsUpdated;

  // A failed fetch hides the wait overlay, and gives the list as it was.
  static engine::Task<Rows<PaymentMethodResponse>> GetPaymentMethods();
  static engine::Task<Method> GetPaymentMethod(int id);

  static engine::Task<bool> IsBinancePaymentAvailable() { return IsListed(BinancePaymentName); }
  static engine::Task<bool> IsZiveDuvodPaymentAvailable() { return IsListed(ZiveDuvodPaymentName); }
  static engine::Task<Method> ReturnBinancePaymentMethodResponse() { return Named(BinancePaymentName); }
  static engine::Task<Method> ReturnZiveDuvodPaymentMethodResponse() { return Named(ZiveDuvodPaymentName); }

  static engine::Task<bool> IsPaymentMethodIdLinked(QString paymentName);
  // The linked account's id, or an empty text.
  static engine::Task<QString> ReturnPaymentMethodId(QString paymentName);

 private:
  static engine::Task<Method> Named(QString paymentName);
  static engine::Task<bool> IsListed(QString paymentName);
};

}  // namespace backend
