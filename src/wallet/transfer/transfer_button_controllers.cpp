/*
 * Runs the transfer button of the wallet's payment pages, from deciding when it can be pressed to
 * reporting how a payout request ended. The base controller owns the whole flow, and its
 * subclasses supply the id check, the config with the minimums and, in one case, a further
 * condition of readiness. A press locks the button and the input, waits for Withdraw, and unlocks
 * in one place whichever way Withdraw ended. Success, failure and a missed minimum all pass
 * through OnTransactionRequestCompleted, whose event makes the balance panel refill itself.
 */
#include "wallet/transfer/transfer_button_controllers.h"

#include "backend/api/zinto_client_api.h"
#include "backend/providers/payment_methods_provider.h"
#include "backend/providers/payments_history_provider.h"
#include "backend/sign_in/backend_manager.h"
#include "engine/text/terms.h"
#include "foundation/analytics/analytics_utility.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "foundation/remote_config/remote_config_manager.h"
#include "foundation/utilities/iban_utility.h"
#include "overlays/popups/popup_manager.h"
#include "overlays/review/app_review_manager.h"
#include "platform/platform_manager.h"
#include "tasks/payment_client_api.h"
#include "wallet/page/payout_rules.h"
#include "wallet/page/platform_wallet_canvas.h"

namespace wallet {

using backend::BackendManager;
using backend::PaymentMethodResponse;
using backend::PaymentsHistoryProvider;
using foundation::AnalyticsUtility;
using foundation::BasePaymentSettingsConfig;
using foundation::RemoteConfigManager;
using platform::PlatformManager;

namespace {

// Status codes of an accepted request that bring up a popup. Another code on an accepted request
// shows none.
constexpr int PAYOUT_DONE = 201;
constexpr int PAYOUT_PENDING = 202;

// The balance in dollars, the same converted to the method's coin, and the coin's name. The
// request carries just the method's id, so the events take their amounts from the balance at the
// moment they are sent.
foundation::TransferAmounts WholeBalanceIn(const PaymentMethodResponse& method) {
  return {BackendManager::UserSoftDollarBalance(), tasks::PaymentClientApi::ReturnPaymentCoinAmount(method),
          method.CurrencyName};
}

void SendClickEvent(const PaymentMethodResponse& method) {
  AnalyticsUtility::SendWalletTransferClickEvent(WholeBalanceIn(method), method.AccountId, method.PaymentName);
}

void AskForReview() {
  overlays::AppReviewManager::CheckAppReviewPopUp(foundation::AppReviewSourceType::WalletTransfer);
}

}  // namespace

// The number is set before the animation starts, so the warning never plays with the limit of an
// earlier attempt.
engine::Task<> TransferButton::ActivateTransferLimitText(float minLimit) {
  minimum = engine::NumberText(minLimit);
  co_await Play(limitWarning);
}

void BasePaymentTransferButtonController::OnEnabled() {
  ListenWhileActive(transferButton->button->OnClick, this, &BasePaymentTransferButtonController::TransferButtonAction);
  CheckTransferButton();
}

// Looks at the balance alone, not at the minimum: 3 dollars against a minimum of 5 leave the
// button on, and the press then plays the limit warning.
bool BasePaymentTransferButtonController::IsReadyToTransfer() const {
  return BackendManager::UserSoftDollarBalance() > 0;
}

// Whatever the balance, the button is on while it still leads to the sign-in or to the id page.
engine::Task<> BasePaymentTransferButtonController::CheckTransferButton() {
  // Off before the id check, which may suspend, so that no press gets through while the answer is
  // still open.
  transferButton->button->SetInteractable(false);
  bool isSetUp = HasValidEmail();
  if (isSetUp) isSetUp = co_await IsPaymentIdValid();
  // isTransferring_ is read after the wait, so a check that ends during a transfer keeps the
  // button off. With a balance of 0, a missing id gives on and a valid id gives off.
  transferButton->button->SetInteractable(!isTransferring_ && (!isSetUp || IsReadyToTransfer()));
}

engine::Task<> BasePaymentTransferButtonController::TransferButtonAction() {
  const auto method = PlatformWalletCanvas::ClickedPaymentMethodResponse();
  if (!method) co_return;
  SendClickEvent(*method);

  // Set before the first wait. Until it is cleared, a CheckTransferButton from anywhere leaves the
  // button off.
  isTransferring_ = true;
  transferButton->button->SetInteractable(false);
  PlatformManager::SetEventSystem(false);
  co_await Withdraw(*method);

  // Cleared before the check below, which would otherwise leave the button off after the transfer.
  isTransferring_ = false;
  CheckTransferButton();
  transferButton->isLoading = false;
  PlatformManager::SetEventSystem(true);
}

// Takes the method by value, so the coroutine owns a copy that stays valid across its waits.
engine::Task<> BasePaymentTransferButtonController::Withdraw(PaymentMethodResponse method) {
  if (!HasValidEmail()) co_return PlatformWalletCanvas::OnGoogleSignInRequested.Raise();
  if (!co_await IsPaymentIdValid()) co_return BaseWalletPaymentOverlay::OnIdPageRequested.Raise();

  const auto history = co_await PaymentsHistoryProvider::FetchPaymentHistoryById(method.Id);
  // Ends quietly, with no request sent, if the history could not be had or the controller went
  // inactive during the fetch.
  if (!history || !IsActive()) co_return;

  // Stored before ReturnWithdrawLimit is called, since that picks the minimum by this length.
  PaymentHistoryLength = static_cast<int>(history->size());
  // A balance equal to the minimum passes. With a minimum of 5, 4.5 stops here and 5 goes on to
  // the request.
  if (const float minimum = ReturnWithdrawLimit(); minimum > BackendManager::UserSoftDollarBalance()) {
    co_await transferButton->ActivateTransferLimitText(minimum);
    co_return OnTransactionRequestCompleted();
  }

  transferButton->isLoading = true;
  const auto result = co_await backend::ZintoClientApi::CreateTransaction({method.Id});
  // A failure that brings no error is reported with a default ErrorCommon, so the failure path
  // runs in that case too.
  result ? OnTransferRequestSuccess(method, *result)
         : OnTransferRequestFailed(method, result.error.value_or(backend::ErrorCommon{}));
}

// During a press isTransferring_ is still true here, so this check leaves the button off and the
// one at the end of TransferButtonAction decides.
void BasePaymentTransferButtonController::OnTransactionRequestCompleted() {
  PlatformWalletCanvas::OnPaymentTransactionCompleted.Raise();
  CheckTransferButton();
}

void BasePaymentTransferButtonController::OnTransferRequestClicked() {
  if (const auto method = PlatformWalletCanvas::ClickedPaymentMethodResponse()) SendClickEvent(*method);
}

// A length of 0 takes the first payout's minimum, 1 or more the regular one. Withdraw refreshes
// the length before it asks.
float BasePaymentTransferButtonController::ReturnWithdrawLimit() const {
  return PaymentHistoryLength > 0 ? Limits().ReturnWithdrawLimit() : Limits().ReturnFirstWithdrawLimit();
}

void BasePaymentTransferButtonController::OnTransferRequestSuccess(const PaymentMethodResponse& method,
                                                                   const backend::CreateTransactionResponse& response) {
  // Stays empty when the response has no Data, and the event then goes out without booked amounts.
  std::optional<foundation::TransferAmounts> booked;
  if (const auto& data = response.Data)
    booked = foundation::TransferAmounts{data->RequestedCoin, data->RequestedCryptoCoin, data->RequestedCryptoType};
  AnalyticsUtility::SendWalletTransferCompleteEvent(booked, "success", WholeBalanceIn(method), method.AccountId,
                                                    method.PaymentName);
  OnTransactionRequestCompleted();
  PaymentsHistoryProvider::SetForceUpdate();

  if (response.StatusCode == PAYOUT_PENDING) {
    overlays::PopupManager::ShowPopup({.message = engine::terms::Text("PopUpStatusCode_202")});
  } else if (response.StatusCode == PAYOUT_DONE) {
    overlays::PopupManager::ShowPopup(
        {.message = engine::terms::Text("PopUpStatusCode_201"), .onOkeyPressed = {this, &AskForReview}});
  }
}

// OnTransferFailed comes last, after the balance panel has been told, and BinanceTransferPage
// listens to it for its warning.
void BasePaymentTransferButtonController::OnTransferRequestFailed(const PaymentMethodResponse& method,
                                                                  const backend::ErrorCommon& error) {
  AnalyticsUtility::SendWalletTransferCompleteEvent(std::nullopt, error.ErrorMessage, WholeBalanceIn(method),
                                                    method.AccountId, method.PaymentName);
  OnTransactionRequestCompleted();
  OnTransferFailed.Raise(error);
}

engine::Task<bool> BinanceTransferButtonController::IsPaymentIdValid() {
  return backend::PaymentMethodsProvider::IsPaymentMethodIdLinked(backend::PaymentMethodsProvider::BinancePaymentName);
}

const BasePaymentSettingsConfig& BinanceTransferButtonController::Limits() const {
  return RemoteConfigManager::Records().paymentBinanceSettingsConfig;
}

// The number is stored before the backend has answered, so it counts only with the mark that it was accepted.
engine::Task<bool> ZiveDuvodTransferButtonController::IsPaymentIdValid() {
  co_return foundation::IbanUtility::IsZiveDuvodIbanValid() &&
      foundation::PlayerPrefsManager::IsUserZiveDuvodAccountDetailsSaved();
}

const BasePaymentSettingsConfig& ZiveDuvodTransferButtonController::Limits() const {
  return RemoteConfigManager::Records().paymentZiveDuvodSettingsConfig;
}

// At a balance of 0 the provider is not asked. A no from it turns the button off only once the
// email and the id are valid, because CheckTransferButton looks at readiness last.
bool ZiveDuvodTransferButtonController::IsReadyToTransfer() const {
  return BasePaymentTransferButtonController::IsReadyToTransfer() &&
         PaymentsHistoryProvider::IsPaymentMethodReadyToTransfer(ZIVE_DUVOD_METHOD_ID);
}

// With no id to check, Withdraw goes from the email straight to the history and never asks for the
// id page.
engine::Task<bool> PlaidTransferButtonController::IsPaymentIdValid() { co_return true; }

const BasePaymentSettingsConfig& PlaidTransferButtonController::Limits() const {
  return RemoteConfigManager::Records().paymentPlaidSettingsConfig;
}

}  // namespace wallet
