/*
 * Fills the transfer pages around the button: the balance panel, the warning after a refused
 * payout, and the saved IBAN. The panel reads the open payment method when it is enabled and again
 * on each OnPaymentTransactionCompleted, which both the transfer controllers and the mediator page
 * raise. The pages add their own listeners or texts after calling the base page's version of the
 * same method.
 */
#include "wallet/transfer/transfer_pages.h"

#include "backend/api/zinto_client_api.h"
#include "backend/sign_in/backend_manager.h"
#include "engine/text/number_text.h"
#include "engine/tween/tweens.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "foundation/services/firebase_manager.h"
#include "foundation/web_images/web_texture_loader.h"
#include "platform/navigator.h"
#include "platform/platform_manager.h"
#include "tasks/payment_client_api.h"
#include "wallet/page/payout_rules.h"
#include "wallet/page/platform_wallet_canvas.h"
#include "wallet/transfer/transfer_button_controllers.h"

namespace wallet {

using foundation::PlayerPrefsManager;
using platform::PlatformManager;

namespace {

constexpr int EXCHANGE_REFUSED = 10806;

}  // namespace

void PaymentAccountBalanceController::OnEnabled() {
  ListenWhileActive(PlatformWalletCanvas::OnPaymentTransactionCompleted, this,
                    &PaymentAccountBalanceController::PrepareUi);
  // The event tells only of later transactions, so the first fill is made here.
  PrepareUi();
}

void PaymentAccountBalanceController::PrepareUi() {
  const auto method = PlatformWalletCanvas::ClickedPaymentMethodResponse();
  // With no method open, the texts keep what they last showed.
  if (!method) return;
  foundation::WebTextureLoader::SetAsync(paymentIcon, method->IconImage());
  paymentName = method->PaymentName;
  totalSoftDollarBalanceText = engine::FormatNumber(backend::BackendManager::UserSoftDollarBalance(), "$0.#########");
  TransactionSoftDollarCoinEquivalentAmount = tasks::PaymentClientApi::ReturnPaymentCoinAmount(*method);
  // A method whose CurrencyName is BTC and an amount of 0.25 give "BTC: 0.25".
  coinAmountText = engine::Format("{0}: {1}", method->CurrencyName,
                                  engine::FormatNumber(TransactionSoftDollarCoinEquivalentAmount, "0.#########"));
}

void BinanceTransferPage::ActivatePage() {
  BaseWalletPaymentPage::ActivatePage();
  // Hides a warning left over from an earlier visit to the page.
  showsWarning = false;
}

void BinanceTransferPage::OnEnabled() {
  BaseWalletPaymentPage::OnEnabled();
  ListenWhileActive(BasePaymentTransferButtonController::OnTransferFailed, this,
                    [this](const backend::ErrorCommon& error) {
                      // Other failures leave this page as it is.
                      if (error.StatusCode == EXCHANGE_REFUSED) ShowWarning();
                    });
  ListenWhileActive(transferWarningGoBinanceButton->OnClick, this, [] {
    foundation::FirebaseAnalyticsManager::SendBinanceSignUpButtonEvent("TransferPageWarning");
    platform::Navigator::Current().OpenBinanceSignUp();
  });
}

engine::Task<> BinanceTransferPage::ShowWarning() {
  PlatformManager::SetEventSystem(false);
  showsWarning = true;
  // Set in the same run as the flag, before the first wait, so the overlay is not drawn at full
  // size before it grows.
  transferWarningOverlayRect->setScale(0);
  co_await engine::tween::Scale(transferWarningOverlayRect, 1, 0.4f).Ease(QEasingCurve::InOutQuad);
  PlatformManager::SetEventSystem(true);
}

void ZiveDuvodTransferPage::ActivatePage() {
  BaseWalletPaymentPage::ActivatePage();
  isAccountSaved = PlayerPrefsManager::IsUserZiveDuvodAccountDetailsSaved();
  // The TR is put in front here, so the stored number has to come without it.
  ibanText = engine::Format("{0}TR{1}", QString(IbanNoString),
                            GroupedIbanNumber(PlayerPrefsManager::UserZiveDuvodIBANNumber()));
}

void MediatorTransferPage::OnEnabled() {
  BaseWalletPaymentPage::OnEnabled();
  // Passes a wallet update on as a completed transaction, so the balance panel refills without a
  // press of the transfer button.
  ListenWhileActive(backend::ZintoClientApi::OnWalletUpdated, this,
                    [] { PlatformWalletCanvas::OnPaymentTransactionCompleted.Raise(); });
}

}  // namespace wallet
