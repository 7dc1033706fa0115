#pragma once

#include "ui/controls/text_field.h"
#include "wallet/page/base_wallet_payment_overlay.h"

namespace wallet {

// Where the pay id is typed and linked.
class BinanceIDController : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isTyping)
  SHOWN(bool, isLinking)
  AUTHORED(ui::TextField*, idInputField)
  AUTHORED(ui::Button*, linkIDButton)
  AUTHORED(ui::Button*, tutorialButton)

 public:
  engine::Event<> OnTutorialClicked;
  engine::Event<> OnAccountLinkCompleted;

  void ActivateController();
  void DeactivateController();
  // Typing moves the block up, out of the keyboard's way.
  void OnBinanceIdSelectEdit(const QString&) { isTyping = true; }
  void OnBinancePayIdDeselectEdit(const QString&) { isTyping = false; }

 protected:
  void OnCreated() override;

 private:
  void CheckLinkButtonForID();
  void OnEndEdit(const QString& payId);
  engine::Task<> LinkIDButtonAction();
  void TutorialButtonAction();
};

// Says where the exchange shows the pay id.
class BinanceIDTutorialController : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(QQuickItem*, idTutorialOverlayRect)
  AUTHORED(ui::Button*, tutorialCloseButton)
  AUTHORED(ui::Button*, idTutorialGetIdButton)
  // A path on the backend's web host.
  AUTHORED(QString, getIdUri)

 public:
  engine::Task<> ActivateController();
  void DeactivateController() { SetActive(false); }

 protected:
  void OnCreated() override;
};

class BinanceLinkPage : public wallet::BaseWalletPaymentPage {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(ui::Button*, signUpButton)
  AUTHORED(ui::Button*, alreadyHaveAccountButton)
  AUTHORED(wallet::BinanceIDController*, binanceIDController)
  AUTHORED(wallet::BinanceIDTutorialController*, binanceIDTutorialController)

 public:
  engine::Event<> OnAccountLinkCompleted;

  void ActivatePage() override;
  void ActivatePaymentIDController() { binanceIDController->ActivateController(); }
  // No flow calls it: the block goes with the page's next reset.
  void DeactivatePaymentIDController() { binanceIDController->DeactivateController(); }

 protected:
  void OnCreated() override;

 private:
  void SignUpButtonAction();
  void AlreadyHaveAccountButtonAction();
};

// Leads to the task list while the exchange's first trade is still to be made.
class BinanceTradeDirector : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isLocked, true)
  AUTHORED(ui::Button*, directorButton)

 protected:
  void OnEnabled() override;

 private:
  engine::Routine CheckDirectCondition();
  void DirectorButtonAction();
};

}  // namespace wallet
