#pragma once

#include "backend/api/models/payments.h"
#include "engine/scene/component.h"
#include "foundation/remote_config/remote_config_records.h"
#include "ui/controls/button.h"

namespace wallet {

class TransferButton : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString limitTerm READ LimitTerm CONSTANT)
  SHOWN(bool, isLoading)
  SHOWN(QString, minimum)
  AUTHORED(ui::Button*, button)
  AUTHORED(QObject*, limitWarning)

 public:
  // With the minimum as its argument.
  static constexpr char TransferMinLimitTextKey[] = "Wallet/CommonTransferMinLimitText";
  static QString LimitTerm() { return TransferMinLimitTextKey; }

  // Over when the warning has faded.
  engine::Task<> ActivateTransferLimitText(float minLimit);
};

// Guards the way to a payout: a Google account, the method's id, then the minimum. Input is off all along it.
class BasePaymentTransferButtonController : public engine::Component {
  Q_OBJECT
  QML_ANONYMOUS
  AUTHORED(wallet::TransferButton*, transferButton)

 public:
  static inline engine::Event<const backend::ErrorCommon&> OnTransferFailed;

  // No flow calls these three.
  void OnTransferRequestLimited() { OnTransactionRequestCompleted(); }
  void OnHistoryUpdated() { CheckTransferButton(); }
  void OnTransferRequestClicked();

 protected:
  void OnEnabled() override;

  virtual engine::Task<bool> IsPaymentIdValid() = 0;
  virtual const foundation::BasePaymentSettingsConfig& Limits() const = 0;
  virtual bool IsReadyToTransfer() const;

 private:
  engine::Task<> CheckTransferButton();
  engine::Task<> TransferButtonAction();
  engine::Task<> Withdraw(backend::PaymentMethodResponse method);
  void OnTransactionRequestCompleted();
  float ReturnWithdrawLimit() const;
  void OnTransferRequestSuccess(const backend::PaymentMethodResponse& method,
                                const backend::CreateTransactionResponse& response);
  void OnTransferRequestFailed(const backend::PaymentMethodResponse& method, const backend::ErrorCommon& error);

  // The payouts of the last 40 weeks that the last attempt found. The first payout has a minimum of its own.
  int PaymentHistoryLength = 0;
  bool isTransferring_ = false;
};

class BinanceTransferButtonController : public wallet::BasePaymentTransferButtonController {
  Q_OBJECT
  QML_ELEMENT

 protected:
  engine::Task<bool> IsPaymentIdValid() override;
  const foundation::BasePaymentSettingsConfig& Limits() const override;
};

class ZiveDuvodTransferButtonController : public wallet::BasePaymentTransferButtonController {
  Q_OBJECT
  QML_ELEMENT

 protected:
  engine::Task<bool> IsPaymentIdValid() override;
  const foundation::BasePaymentSettingsConfig& Limits() const override;
  bool IsReadyToTransfer() const override;
};

class PlaidTransferButtonController : public wallet::BasePaymentTransferButtonController {
  Q_OBJECT
  QML_ELEMENT

 protected:
  engine::Task<bool> IsPaymentIdValid() override;
  const foundation::BasePaymentSettingsConfig& Limits() const override;
};

}  // namespace wallet
