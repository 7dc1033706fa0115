/*
 * Connects the wallet page, the soft dollar history, the Google sign-in and the Binance reminder
 * to the rest of the app. Each Initialize hands the navigator or a canvas the callbacks that open
 * these views, and each OnBack returns true only when it had something open to act on. Opening the
 * wallet from the history and fetching the sign-up address are the two flows with more than one
 * step.
 */
#include "app/pages/ui_manager_wallet.h"

#include "app/pages/ui_manager.h"
#include "engine/core/device.h"
#include "platform/navigator.h"
#include "tasks/payment_client_api.h"

namespace app {

using platform::Navigator;

void UIManagerWallet::Initialize() {
  platformWalletCanvas->Initialize();
  platformWalletCanvas->OnWalletPageStatusChanged.Listen(this, [](wallet::WalletPageStatus status) {
    // The top bar gets a plain flag: true for the payment cards, false for any other status.
    Ui().platformTopCanvas->OnWalletPageStatusChanged(status == wallet::WalletPageStatus::PaymentCards);
  });
}

bool UIManagerWallet::OnBack() {
  wallet::BaseWalletPaymentOverlay* overlay = platformWalletCanvas->OpenOverlay();
  if (overlay) overlay->PageBackButtonAction();
  // The overlay decides what back does, and may stay open; either way back is used up. The pointer
  // is only compared here, not followed, since the action may have closed the overlay.
  return overlay != nullptr;
}

void UIManagerSoftDollar::Initialize() {
  Navigator::Current().OnTopBarSoftDollarButtonClickedAction = {this,
                                                                [this] { softDollarHistoryCanvas->ActivateCanvas(); }};
  softDollarHistoryCanvas->OnWalletRequested.Listen(this, &UIManagerSoftDollar::OpenWallet);
}

bool UIManagerSoftDollar::OnBack() {
  if (!softDollarHistoryCanvas->IsActive()) return false;
  softDollarHistoryCanvas->DeactivateCanvas();
  return true;
}

// The history also opens over the end of a game, which has to be left properly first.
void UIManagerSoftDollar::OpenWallet() {
  if (Ui().gameEndCanvas->IsActive()) Navigator::Current().OnGameEndReturnMenuAction(false);
  Ui().OpenTargetPage(foundation::PageType::Wallet);
}

void UIManagerSignIn::Initialize() {
  googleSignInCanvas->Initialize();
  Navigator::Current().OpenGoogleSignIn = {this, [this] { googleSignInCanvas->ActivateCanvas(); }};
}

bool UIManagerSignIn::OnBack() {
  if (!googleSignInCanvas->IsActive()) return false;
  googleSignInCanvas->DeactivateCanvas();
  return true;
}

void UIManagerBinanceReminder::Initialize() {
  Navigator::Current().OpenBinanceReminder = {this, &UIManagerBinanceReminder::OpenBinanceReminder};
  Navigator::Current().OpenBinanceSignUp = {this, &UIManagerBinanceReminder::OpenBinanceSignUp};
}

bool UIManagerBinanceReminder::OnBack() {
  if (!binanceReminderCanvas->IsActive()) return false;
  binanceReminderCanvas->DeactivateCanvas(false);
  return true;
}

void UIManagerBinanceReminder::OpenBinanceReminder() {
  // The reminder gets the same sign-up routine that the navigator offers, so both ways lead
  // through one lookup.
  binanceReminderCanvas->ActivateCanvas({this, &UIManagerBinanceReminder::OpenBinanceSignUp});
}

engine::Task<> UIManagerBinanceReminder::OpenBinanceSignUp() {
  // The coroutine is suspended until the address arrives. An empty one means there is nothing to
  // open, and the user sees no change.
  const QString address = co_await tasks::PaymentClientApi::ReturnBinanceSignUpUri();
  if (!address.isEmpty()) engine::OpenLink(address);
}

}  // namespace app
