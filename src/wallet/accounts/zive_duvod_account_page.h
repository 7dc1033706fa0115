#pragma once

#include "ui/controls/text_field.h"
#include "wallet/page/base_wallet_payment_overlay.h"

namespace wallet {

// The bank's form: the holder's name, the IBAN without its "TR", and the consent.
class ZiveDuvodAccountPage : public wallet::BaseWalletPaymentPage {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, showsCountry)
  SHOWN(bool, isIbanWrong)
  SHOWN(bool, isTicked)
  SHOWN(bool, isSaving)
  AUTHORED(ui::TextField*, nameSurnameInputField)
  AUTHORED(ui::TextField*, ibanInputField)
  AUTHORED(ui::Button*, saveButton)
  AUTHORED(ui::Button*, userInformationTickButton)
  AUTHORED(ui::Button*, userInformationButton)
  AUTHORED(ui::Button*, expressButton)
  AUTHORED(ui::Button*, openAccountButton)

 public:
  // Paths on the backend's web host.
  static constexpr char UserInformationUrl[] = "api/v1/views/lightingText";
  static constexpr char UserExpressUrl[] = "api/v1/views/explicitConsentText";
  static constexpr char UserAgreementUrl[] = "api/v1/views/userAgreement";

  engine::Event<> OnAccountDetailsSaved;

  void ActivatePage() override;
  // A path on the backend's web host.
  static void TermsAndConditionsLinkAction(const QString& url);
  // No flow calls it.
  void UserAgreementTickButtonAction() { CheckSaveButton(); }

 protected:
  void OnCreated() override;

 private:
  void OnIbanSelected();
  void CheckIban();
  void CheckSaveButton();
  void UserInformationTickButtonAction();
  engine::Task<> OpenAccountButtonAction();
  engine::Task<> SaveButtonAction();
};

}  // namespace wallet
