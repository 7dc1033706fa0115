/*
 * Reads the wallet and its histories, and changes single balances by an amount that travels
 * encrypted. The four updates share one Call, built by Update, and differ in their endpoint and in
 * when the new wallet reaches the User. That moment matters to callers: after UpdateSoftDollar and
 * GetUserWallet the callback sees the new balances in User, after the other three updates it still
 * sees the old ones.
 */
#include <algorithm>

#include "backend/api/transport/operation.h"
#include "engine/text/number_text.h"

namespace backend {

namespace {

// The backend reads either decimal separator.
QString AmountText(float amount) { return engine::NumberText(amount, engine::Culture::Device); }
// The type of the request's Amount picks the overload: an int 5 gives "5", while a float 2.5 may
// become "2,5" on a device set to a decimal comma.
QString AmountText(int amount) { return QString::number(amount); }

// The amount is kept out of the form on purpose of the protocol: Fill encrypts it with the user's
// session key and puts it in front as encryptedAmount. Adding it to the form as well would send it
// readable.
Call Update(const char* endpoint, const auto& request) {
  return {.method = PUT,
          .endpoint = endpoint,
          .headers = {AcceptJson()},
          .amount = AmountText(request.Amount),
          .form = {{"transactionType", request.TransactionType}}};
}

// An answer without a list empties the kept history instead of leaving the old one. Times 1, 3, 2
// end up as 3, 2, 1; entries with equal times may come in either order, as the sort is not stable.
void KeepNewestFirst(User& user, const ZintoHistoryResponse& response) {
  user.ZintoHistories = response.ZintoHistories.value_or(std::vector<ZintoHistory>());
  std::ranges::sort(user.ZintoHistories, std::greater(), &ZintoHistory::TransactionTime);
}

}  // namespace

ApiTask<GetWalletResponse> ZintoClientApi::GetUserWallet(GetWalletRequest, ApiSuccess<GetWalletResponse> onSuccess,
                                                         ApiFailure onFailure) {
  return Perform({.method = GET, .endpoint = "WALLET_URL"}, onSuccess, onFailure, {.before = TAKE_WALLET});
}

ApiTask<ZintoHistoryResponse> ZintoClientApi::GetZintoHistory(GetZintoHistoryRequest,
                                                              ApiSuccess<ZintoHistoryResponse> onSuccess,
                                                              ApiFailure onFailure) {
  // The list is stored after onSuccess, so the callback gets the response in the server's order
  // and still finds the previous history in the User.
  return Perform({.method = GET, .endpoint = "ZINTO_HISTORY_URL"}, onSuccess, onFailure, {.after = KeepNewestFirst});
}

ApiTask<GetSoftDollarHistoryResponse> ZintoClientApi::GetSoftDollarHistory(
    GetSoftDollarHistoryRequest request, ApiSuccess<GetSoftDollarHistoryResponse> onSuccess, ApiFailure onFailure) {
  // Page 2 with size 20 gives "?page=2&pageSize=20". Fill appends it to the address as it is, so
  // the address must not hold a query of its own.
  const QString query = engine::Format("?page={0}&pageSize={1}", request.page, request.pageSize);
  return Perform({.method = GET, .endpoint = "SOFT_DOLLAR_HISTORY_URL", .query = query}, onSuccess, onFailure);
}

ApiTask<UpdateSoftDollarResponse> ZintoClientApi::UpdateSoftDollar(UpdateSoftDollarRequest request,
                                                                   ApiSuccess<UpdateSoftDollarResponse> onSuccess,
                                                                   ApiFailure onFailure) {
  return Perform(Update("UPDATE_SOFT_DOLLAR_URL", request), onSuccess, onFailure, {.before = TAKE_WALLET});
}

ApiTask<UpdateZintoResponse> ZintoClientApi::UpdateZinto(UpdateZintoRequest request,
                                                         ApiSuccess<UpdateZintoResponse> onSuccess,
                                                         ApiFailure onFailure) {
  return Perform(Update("UPDATE_ZINTO_URL", request), onSuccess, onFailure, {.after = TAKE_WALLET});
}

ApiTask<UpdateSkipAdsResponse> ZintoClientApi::UpdateSkipAds(UpdateSkipAdsRequest request,
                                                             ApiSuccess<UpdateSkipAdsResponse> onSuccess,
                                                             ApiFailure onFailure) {
  return Perform(Update("UPDATE_SKIP_ADS_URL", request), onSuccess, onFailure, {.after = TAKE_WALLET});
}

ApiTask<UpdateJackpotTicketResponse> ZintoClientApi::UpdateJackpotTicket(
    UpdateJackpotTicketRequest request, ApiSuccess<UpdateJackpotTicketResponse> onSuccess, ApiFailure onFailure) {
  return Perform(Update("UPDATE_JACKPOT_TICKET_URL", request), onSuccess, onFailure, {.after = TAKE_WALLET});
}

}  // namespace backend
