/*
 * Declares the balance panel and the transfer pages that differ from the plain payment page. The
 * panel stands on its own as a component, while the pages extend BaseWalletPaymentPage through
 * ActivatePage or OnEnabled.
 */
#pragma once

#include "engine/scene/bitmap.h"
#include "wallet/page/base_wallet_payment_overlay.h"

namespace wallet {

// The balance, in dollars and in the coin of the open method.
class PaymentAccountBalanceController : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, paymentName)
  SHOWN(QString, totalSoftDollarBalanceText)
  SHOWN(QString, coinAmountText)
  AUTHORED(engine::Bitmap*, paymentIcon)

 public:
  // The balance in the open method's coin.
  float TransactionSoftDollarCoinEquivalentAmount = 0;

 protected:
  void OnEnabled() override;

 private:
  void PrepareUi();
};

// The warning opens only on one error code of a failed transfer, and each activation hides it
// again.
class BinanceTransferPage : public wallet::BaseWalletPaymentPage {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, showsWarning)
  AUTHORED(QQuickItem*, transferWarningOverlayRect)
  AUTHORED(ui::Button*, transferWarningGoBinanceButton)

 public:
  void ActivatePage() override;

 protected:
  void OnEnabled() override;

 private:
  engine::Task<> ShowWarning();
};

// Its texts are read from the preferences at each activation, so a number changed in between shows
// up at the next one.
class ZiveDuvodTransferPage : public wallet::BaseWalletPaymentPage {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, ibanText)
  SHOWN(bool, isAccountSaved)
  AUTHORED(ui::Button*, ibanChangeButton)

 public:
  static constexpr char IbanNoString[] = "Iban No:";

  void ActivatePage() override;
};

class MediatorTransferPage : public wallet::BaseWalletPaymentPage {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void OnEnabled() override;
};

}  // namespace wallet
