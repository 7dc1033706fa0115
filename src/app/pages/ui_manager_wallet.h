/*
 * Declares the handlers around the player's money and accounts. Only the wallet handler names a
 * page and answers to page activation; the other three look after canvases that are opened on
 * request, through callbacks set in their Initialize.
 */
#pragma once

#include "app/pages/page_handler.h"
#include "wallet/accounts/google_sign_in_canvas.h"
#include "wallet/history/history_pages.h"
#include "wallet/page/platform_wallet_canvas.h"
#include "wallet/reminder/binance_reminder_canvas.h"

namespace app {

class UIManagerWallet : public app::PageHandler {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(wallet::PlatformWalletCanvas*, platformWalletCanvas)

 public:
  void Initialize() override;

  std::optional<foundation::PageType> Page() const override { return foundation::PageType::Wallet; }
  void ActivatePage() override { platformWalletCanvas->ActivateCanvas(); }
  void DeactivatePage() override { platformWalletCanvas->DeactivateCanvas(); }
  bool OnBack() override;
};

class UIManagerSoftDollar : public app::PageHandler {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(wallet::SoftDollarHistoryCanvas*, softDollarHistoryCanvas)

 public:
  void Initialize() override;
  // The history is not a page, so no page change deactivates it through DeactivatePage; this hook
  // is where it is closed instead.
  void ClosePanels() override { softDollarHistoryCanvas->DeactivateCanvas(); }
  bool OnBack() override;

 private:
  void OpenWallet();
};

class UIManagerSignIn : public app::PageHandler {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(wallet::GoogleSignInCanvas*, googleSignInCanvas)

 public:
  void Initialize() override;
  bool OnBack() override;
};

class UIManagerBinanceReminder : public app::PageHandler {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(wallet::BinanceReminderCanvas*, binanceReminderCanvas)

 public:
  void Initialize() override;
  bool OnBack() override;

 private:
  void OpenBinanceReminder();
  // A task, because the address has to be fetched before a link can be opened.
  engine::Task<> OpenBinanceSignUp();
};

}  // namespace app
