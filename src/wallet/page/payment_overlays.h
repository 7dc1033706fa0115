/*
 * Declares one overlay for each kind of payout, each of them a small switch over pages that the
 * template supplies. The canvas opens them through ActivateOverlay, and the pages drive them
 * through events.
 */
#pragma once

#include "wallet/accounts/binance_link_page.h"
#include "wallet/accounts/zive_duvod_account_page.h"
#include "wallet/transfer/transfer_pages.h"

namespace wallet {

class WalletBinanceOverlay : public wallet::BaseWalletPaymentOverlay {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(wallet::BinanceLinkPage*, binanceLinkPage)
  AUTHORED(wallet::BinanceTransferPage*, binanceTransferPage)

 public:
  void ActivateOverlay(PlatformWalletCanvas* canvas) override;

 protected:
  void OnEnabled() override;
  void OnIdPageRequest() override;

 private:
  // Exactly one of the two pages is active after this, as after OnIdPageRequest.
  void ShowTransferPage();
};

class WalletZiveDuvodOverlay : public wallet::BaseWalletPaymentOverlay {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(wallet::ZiveDuvodAccountPage*, ziveDuvodAccountPage)
  AUTHORED(wallet::ZiveDuvodTransferPage*, ziveDuvodTransferPage)

 public:
  void ActivateOverlay(PlatformWalletCanvas* canvas) override;
  // Saved details lead on to the transfer page.
  void OnAccountDetailsSaved() { ShowTransferPage(); }
  // Takes the same path as a request for the id page, so both show the account page.
  void TransferPageIbanChangeAction() { OnIdPageRequest(); }

 protected:
  void OnEnabled() override;
  void OnIdPageRequest() override;

 private:
  void ShowTransferPage();
};

// Serves every bank that was linked through the mediator. They have no id page.
class WalletMediatorOverlay : public wallet::BaseWalletPaymentOverlay {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(wallet::MediatorTransferPage*, mediatorTransferPage)

 public:
  void ActivateOverlay(PlatformWalletCanvas* canvas) override;

 protected:
  // The base declares this pure, so it needs a body even with no page to show.
  void OnIdPageRequest() override {}
};

}  // namespace wallet
