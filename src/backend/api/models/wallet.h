/*
 * Defines the player's balances, the history of their changes and the requests that change them.
 * Every update is answered with GetWalletResponse, so the caller receives complete balances and
 * need not add the amount itself.
 */
#pragma once

#include "backend/api/models/common.h"

namespace backend {

struct GameWallet {
  float SoftDollar = 0;
  float Zinto = 0;
  int SkipAdsAmount = 0;
  int JackPotDrawAmount = 0;

  // Compares all members, the floats exactly. A new balance joins this comparison by itself but
  // has to be added to Describe by hand.
  bool operator==(const GameWallet&) const = default;
  void Describe(auto& field) {
    field("soft_dollar", SoftDollar)("zinto", Zinto);
    field("skip_ads_amount", SkipAdsAmount)("jackpot_draw_amount", JackPotDrawAmount);
  }
};

// Both histories below are aliases of this one type, so the compiler cannot tell them apart;
// TransactionCurrency does.
struct WalletHistoryEntry {
  int Id = 0;
  QString UserId;
  QDateTime TransactionTime = engine::MinDate();
  float TransactionAmount = 0;
  backend::TransactionCurrency TransactionCurrency{};
  backend::TransactionType TransactionType{};

  void Describe(auto& field) {
    field("id", Id)("user_id", UserId)("transaction_time", TransactionTime)("transaction_amount", TransactionAmount);
    field("transaction_currency", TransactionCurrency)("transaction_type", TransactionType);
  }
};
using ZintoHistory = WalletHistoryEntry;
using SoftDollarHistory = WalletHistoryEntry;

struct GetWalletRequest {};
API_RESPONSE(GetWalletResponse, GameWallet, Data);

struct GetZintoHistoryRequest {};
API_RESPONSE(ZintoHistoryResponse, std::vector<ZintoHistory>, ZintoHistories);

struct GetSoftDollarHistoryRequest {
  int page = 0;
  int pageSize = 0;
};
API_RESPONSE(GetSoftDollarHistoryResponse, std::vector<SoftDollarHistory>, Data);

// An Amount of -3 in a BalanceUpdate<int> takes away three. Aliases with the same Number are one
// type, so a request made for dollars also compiles for zinto: the operation called decides which
// balance changes.
template <class Number>
struct BalanceUpdate {
  Number Amount = 0;  // negative for a debit
  backend::TransactionType TransactionType{};
};
using UpdateSoftDollarRequest = BalanceUpdate<float>;
using UpdateZintoRequest = BalanceUpdate<float>;
using UpdateSkipAdsRequest = BalanceUpdate<int>;
using UpdateJackpotTicketRequest = BalanceUpdate<int>;
using UpdateSoftDollarResponse = GetWalletResponse;
using UpdateZintoResponse = GetWalletResponse;
using UpdateSkipAdsResponse = GetWalletResponse;
using UpdateJackpotTicketResponse = GetWalletResponse;

}  // namespace backend
