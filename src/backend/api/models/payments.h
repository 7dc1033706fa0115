/*
 * Carries what the client and the server exchange about payment methods, account linking,
 * transactions and their history. Payload types list their wire keys in Describe: the visitor is
 * called with a key and a member, and returns something callable again, which lets the calls
 * chain. The requests have no Describe. The operations copy their fields into a form or query by
 * hand, so a new request field is sent only once its operation names it too.
 */
#pragma once

#include "backend/api/models/common.h"
#include "foundation/web_images/web_texture.h"

namespace backend {

using foundation::PaymentMethod;

// Numbering runs on from 0, so Completed is 1 and Failed is 2. A record whose status was never
// filled in reads as Pending.
NAMED_ENUM(PaymentTransactionStatus, Pending = 0, Completed, Failed);

struct PaymentMethodResponse {
  int Id = 0;
  QString PaymentName{};
  bool IsActive = false;
  bool IsMediator = false;
  bool IsBelongToMediator = false;
  // Optional, so that a method without icon data can be told from one whose data is empty text.
  std::optional<QString> IconData{};
  bool IsIconBase64Encoded = false;
  int IconVersion = 0;
  QString AccountId{};  // empty until the player has linked this method
  QString CurrencyName{};

  foundation::WebTexture IconImage() const;
  void Describe(auto& field) {
    field("id", Id)("payment_name", PaymentName)("is_active", IsActive)("is_mediator", IsMediator);
    field("is_belong_to_mediator", IsBelongToMediator)("icon_data", IconData);
    field("is_icon_base_64_encoded", IsIconBase64Encoded)("icon_version", IconVersion);
    field("account_id", AccountId)("currency_name", CurrencyName);
  }
};

struct PaymentTransactionHistory {
  QString Id;
  QString UserId;
  QString PaymentId;
  // The member has the same name as its type, so the type needs its namespace in front.
  backend::PaymentMethod PaymentMethod{};
  PaymentTransactionStatus Status{};
  float AmountCoin = 0;       // in the method's coin
  float AmountConverted = 0;  // in dollars
  QDateTime TransactionStartTime = engine::MinDate();
  QDateTime TransactionEndTime = engine::MinDate();

  void Describe(auto& field) {
    field("id", Id)("user_id", UserId)("payment_id", PaymentId)("payment_method", PaymentMethod)("status", Status);
    field("amount_coin", AmountCoin)("amount_converted", AmountConverted);
    field("transaction_start_time", TransactionStartTime)("transaction_end_time", TransactionEndTime);
  }
};

struct GetPaymentMethodsRequest {};
API_RESPONSE(GetPaymentMethodsResponse, std::vector<PaymentMethodResponse>, PaymentMethodResponses);

struct LinkPaymentMethodRequest {
  // LinkPaymentMethod casts this number to PaymentMethod, so it must follow that enum's numbering.
  int PaymentMethodId = 0;
  QString AccountId{};
  QString InstitutionId{};
};
using LinkPaymentMethodResponse = ResponseCommon;

struct CreateTransactionRequest {
  int PaymentMethodId = 0;
};
// RequestedCoin corresponds to AmountConverted in the history and RequestedCryptoCoin to
// AmountCoin. Matching them by the word "coin" would swap dollars and the method's coin.
struct TransactionResponse {
  float RequestedCoin = 0;        // in dollars
  float RequestedCryptoCoin = 0;  // in the method's coin
  QString RequestedCryptoType;

  void Describe(auto& field) {
    field("requested_coin", RequestedCoin)("requested_crypto_coin", RequestedCryptoCoin);
    field("requested_crypto_type", RequestedCryptoType);
  }
};
API_RESPONSE(CreateTransactionResponse, TransactionResponse, Data);

struct PaymentTransactionHistoryRequest {
  int IntervalWeek = 0;
  int PaymentMethodId = 0;
};
API_RESPONSE(PaymentTransactionHistoryResponse, std::vector<PaymentTransactionHistory>, data);

struct GetZiveDuvodRefCodeRequest {};
struct ZiveDuvodRefCode {
  QString RefCode;

  void Describe(auto& field) { field("ref_code", RefCode); }
};
API_RESPONSE(GetZiveDuvodRefCodeResponse, ZiveDuvodRefCode, Data);

}  // namespace backend
