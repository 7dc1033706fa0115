/*
 * Sends the payment requests: listing and linking methods, creating a transaction, reading the
 * history and getting a referral code. Most methods hand a Call to Perform and return its task.
 * CreateTransaction is the exception: it is a coroutine that waits for the answer, then for the
 * wallet, and only then tells the caller. Linking leaves a mark in PaymentMethodsProvider, so its
 * effect reaches beyond the answer itself.
 */
#include "backend/api/transport/operation.h"
#include "backend/providers/payment_methods_provider.h"
#include "engine/text/number_text.h"
#include "foundation/services/firebase_manager.h"

namespace backend {

ApiTask<GetPaymentMethodsResponse> ZintoClientApi::GetPaymentMethods(GetPaymentMethodsRequest,
                                                                     ApiSuccess<GetPaymentMethodsResponse> onSuccess,
                                                                     ApiFailure onFailure) {
  return Perform({.method = GET, .endpoint = "PAYMENT_METHODS_URL", .headers = {AcceptJson()}}, onSuccess, onFailure);
}

ApiTask<LinkPaymentMethodResponse> ZintoClientApi::LinkPaymentMethod(LinkPaymentMethodRequest request,
                                                                     ApiSuccess<LinkPaymentMethodResponse> onSuccess,
                                                                     ApiFailure onFailure) {
  // Captures the method by value because request no longer exists when the answer arrives. A
  // number that matches no enumerator is harmless here: it just differs from Binance.
  const auto noteLink = [method = static_cast<PaymentMethod>(request.PaymentMethodId)](User&, const auto&) {
    // A successful link gives the method an AccountId, so a list fetched earlier is out of date.
    PaymentMethodsProvider::SetForceUpdatePaymentMethods(true);
    if (method == PaymentMethod::Binance) foundation::FirebaseAnalyticsManager::SendBinanceIdCompleteEvent();
  };
  // ServerToken is called without a prefix here, unlike in RegisterTournament, which asks for
  // "Bearer ".
  return Perform({.method = POST,
                  .endpoint = "LINK_PAYMENT_METHOD_URL",
                  .headers = {ServerToken()},
                  .form = {{"account_id", request.AccountId},
                           {"payment_method_id", request.PaymentMethodId},
                           {"institution_id", request.InstitutionId}}},
                 onSuccess, onFailure, {.before = noteLink});
}

ApiTask<CreateTransactionResponse> ZintoClientApi::CreateTransaction(CreateTransactionRequest request,
                                                                     ApiSuccess<CreateTransactionResponse> onSuccess,
                                                                     ApiFailure onFailure) {
  const Call call{.method = POST,
                  .endpoint = "TRANSACTION_URL",
                  .headers = {ServerToken()},
                  .form = {{"payment_method_id", request.PaymentMethodId}}};
  // The empty braces stand in for onSuccess, which is held back until the wallet has been fetched.
  // onFailure is passed on, so a refused transaction is reported from inside Perform and must not
  // be reported again below.
  const auto result = co_await Perform<CreateTransactionResponse>(call, {}, onFailure);
  if (result) {
    // Awaited before onSuccess so that the callback runs after the wallet request has ended. Its
    // result is not looked at: the transaction already exists, and it is reported as a success
    // even when the wallet could not be fetched.
    co_await GetUserWallet();
    onSuccess(*result);
  }
  co_return result;
}

ApiTask<PaymentTransactionHistoryResponse> ZintoClientApi::GetPaymentHistory(
    PaymentTransactionHistoryRequest request, ApiSuccess<PaymentTransactionHistoryResponse> onSuccess,
    ApiFailure onFailure) {
  // The request is split: the weeks go into the query and the method into the form. An
  // IntervalWeek of 4 gives "?interval=4", with the question mark supplied here. The form key is
  // payment_method, not payment_method_id as in CreateTransaction.
  return Perform({.method = POST,
                  .endpoint = "TRANSACTIONS_HISTORY_URL",
                  .query = engine::Format("?interval={0}", request.IntervalWeek),
                  .form = {{"payment_method", request.PaymentMethodId}}},
                 onSuccess, onFailure);
}

ApiTask<GetZiveDuvodRefCodeResponse> ZintoClientApi::GetZiveDuvodRefCode(
    GetZiveDuvodRefCodeRequest, ApiSuccess<GetZiveDuvodRefCodeResponse> onSuccess, ApiFailure onFailure) {
  // Needs no input, so the endpoint and the default Call settings are the whole request.
  return Perform({.method = GET, .endpoint = "ZIVE_DUVOD_REF_CODE_URI"}, onSuccess, onFailure);
}

}  // namespace backend
