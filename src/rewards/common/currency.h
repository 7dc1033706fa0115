#pragma once

#include <QString>

#include "backend/api/models/wallet.h"

namespace rewards {

using foundation::TransactionCurrency;

// Empty while nobody is signed in.
backend::GameWallet Wallet();

// As CurrencyIcon knows it. Whatever is neither money nor skip-ads credits is drawn as tokens.
QString IconOf(TransactionCurrency currency);

}  // namespace rewards
