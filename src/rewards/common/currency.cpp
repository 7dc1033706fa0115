/*
 * Reads the signed-in user's wallet, or gives an empty one when there is no user, and maps a
 * currency to its icon name.
 */
#include "rewards/common/currency.h"

#include "backend/api/user.h"
#include "backend/api/zinto_client_api.h"

namespace rewards {

backend::GameWallet Wallet() {
  const backend::User* user = backend::ZintoClientApi::StaticClient();
  return user ? user->GameWallet : backend::GameWallet{};
}

QString IconOf(TransactionCurrency currency) {
  if (currency == TransactionCurrency::SoftDollar) return "money";
  return currency == TransactionCurrency::SkipAds ? "skipads" : "token";
}

}  // namespace rewards
