#pragma once

#include "backend/api/models/payments.h"
#include "engine/scene/bitmap.h"
#include "foundation/pools/pool_controller.h"
#include "ui/controls/button.h"
#include "wallet/accounts/plaid_link_controller.h"

namespace wallet {

class PaymentCard : public ui::Button, public foundation::IPoolable {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, paymentName)
  SHOWN(QString, currencyName)
  SHOWN(bool, isPaymentLocked, true)
  AUTHORED(engine::Bitmap*, logoIcon)

 public:
  static constexpr char PaymentCardPoolName[] = "PaymentCard";

  void ActivateCard(const backend::PaymentMethodResponse& method,
                    const engine::Callback<const backend::PaymentMethodResponse&>& onCardClicked);

  bool Available() const override { return isAvailable_; }
  QString Name() const override { return PaymentCardPoolName; }
  void Activate() override;
  void Deactivate() override;

 private:
  bool isAvailable_ = true;
};

// One card for each method that can be paid out to, and the way to link a bank.
class PaymentCardsOverlay : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isLoading)
  SHOWN(bool, isEmpty)
  AUTHORED(foundation::PoolController*, poolController)
  AUTHORED(QQuickItem*, paymentCardParentRect)
  AUTHORED(wallet::PlaidLinkController*, plaidLinkController)

 public:
  engine::Event<const backend::PaymentMethodResponse&> OnCardClicked;

  void ActivateOverlay();
  void DeactivateOverlay() { SetActive(false); }
  // Those of the cards that were shown last.
  const std::vector<backend::PaymentMethodResponse>& ListedMethods() const { return listedMethods_; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void CheckPaymentRelatedData();
  engine::Routine CreatePaymentCards();

  std::vector<backend::PaymentMethodResponse> listedMethods_;
};

}  // namespace wallet
