#pragma once

#include "server/core/router.h"
#include "server/wallet/balances.h"

namespace server {

// Converts to the JSON of a wallet answer.
Balances WalletOf(Context& context, PlayerId player);

// Adds a signed amount to one of the four balances and writes it into the ledger. Refuses an overdraft with that
// balance's own code. An amount of 0 does nothing.
void Credit(Context& context, PlayerId player, Currency currency, Decimal amount, TransactionType type);

inline void Debit(Context& context, PlayerId player, Currency currency, Decimal amount, TransactionType type) {
  Credit(context, player, currency, -amount, type);
}

// Leaves no trace in the ledger.
void SetWallet(Context& context, PlayerId player, const Balances& balances);

void AddWallet(Router& router);

}  // namespace server
