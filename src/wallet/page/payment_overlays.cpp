/*
 * Switches each payout overlay between its pages. Opening an overlay leads to the transfer page, a
 * request for the id page leads to the link or account page, and finishing there leads back.
 */
#include "wallet/page/payment_overlays.h"

#include "engine/core/log.h"

namespace wallet {

void WalletBinanceOverlay::ActivateOverlay(PlatformWalletCanvas* canvas) {
  // The base call comes first, as it stores the canvas and makes the overlay active before a page
  // is shown in it.
  BaseWalletPaymentOverlay::ActivateOverlay(canvas);
  ShowTransferPage();
}

void WalletBinanceOverlay::OnEnabled() {
  // The base listens for the id page request, so leaving this call out would cut the way back to
  // the link page.
  BaseWalletPaymentOverlay::OnEnabled();
  ListenWhileActive(binanceLinkPage->OnAccountLinkCompleted, this, [this] {
    engine::log::Info("Platform wallet canvas, on binance account linking completed!");
    ShowTransferPage();
  });
}

void WalletBinanceOverlay::OnIdPageRequest() {
  binanceLinkPage->ActivatePage();
  binanceTransferPage->DeactivatePage();
}

void WalletBinanceOverlay::ShowTransferPage() {
  binanceLinkPage->DeactivatePage();
  binanceTransferPage->ActivatePage();
}

void WalletZiveDuvodOverlay::ActivateOverlay(PlatformWalletCanvas* canvas) {
  BaseWalletPaymentOverlay::ActivateOverlay(canvas);
  ShowTransferPage();
}

void WalletZiveDuvodOverlay::OnEnabled() {
  BaseWalletPaymentOverlay::OnEnabled();
  ListenWhileActive(ziveDuvodAccountPage->OnAccountDetailsSaved, this, &WalletZiveDuvodOverlay::OnAccountDetailsSaved);
  // The way back from the transfer page, to enter another IBAN.
  ListenWhileActive(ziveDuvodTransferPage->ibanChangeButton->OnClick, this,
                    &WalletZiveDuvodOverlay::TransferPageIbanChangeAction);
}

void WalletZiveDuvodOverlay::OnIdPageRequest() {
  ziveDuvodAccountPage->ActivatePage();
  ziveDuvodTransferPage->DeactivatePage();
}

void WalletZiveDuvodOverlay::ShowTransferPage() {
  ziveDuvodAccountPage->DeactivatePage();
  ziveDuvodTransferPage->ActivatePage();
}

void WalletMediatorOverlay::ActivateOverlay(PlatformWalletCanvas* canvas) {
  BaseWalletPaymentOverlay::ActivateOverlay(canvas);
  mediatorTransferPage->ActivatePage();
  engine::log::Info("WalletMediatorOverlay Activated!");
}

}  // namespace wallet
