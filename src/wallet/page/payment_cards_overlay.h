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
  // The method shown.
  const backend::PaymentMethodResponse& Method() const { return paymentMethodResponse_; }

  bool Available() const override { return isAvailable_; }
  QString Name() const override { return PaymentCardPoolName; }
  void Activate() override;
  void Deactivate() override;

 private:
  bool isAvailable_ = true;
  backend::PaymentMethodResponse paymentMethodResponse_;
};

class PlatformWalletCanvas;

// One card for each method that can be paid out to, and the way to link a bank.
class PaymentCardsOverlay : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isLoading)
  SHOWN(bool, isEmpty)
  // The least height of the list, shorter above the bank link.
  SHOWN(qreal, paymentScrollContentHeight, PaymentScrollContentWithoutPlaidHeight)
  // The background picture's height over the list's end. It falls as far as the list shortens, so that it keeps its
  // place on the page.
  SHOWN(qreal, bgIconAnchorY, BgIconWithoutPlaidAnchorY)
  AUTHORED(foundation::PoolController*, poolController)
  AUTHORED(QQuickItem*, paymentCardParentRect)
  AUTHORED(wallet::PlaidLinkController*, plaidLinkController)

 public:
  static constexpr qreal PaymentScrollContentWithPlaidHeight = 1312;
  static constexpr qreal PaymentScrollContentWithoutPlaidHeight = 1575;
  static constexpr qreal BgIconWithPlaidAnchorY = -103;
  static constexpr qreal BgIconWithoutPlaidAnchorY = 160;

  engine::Event<const backend::PaymentMethodResponse&> OnCardClicked;

  void Initialize(PlatformWalletCanvas* canvas);
  void ActivateOverlay();
  void DeactivateOverlay() { SetActive(false); }
  // The cards shown last, in the order of the methods. They keep their methods after going back to the pool.
  const std::vector<QPointer<PaymentCard>>& PaymentCardList() const { return paymentCardList_; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void CheckPaymentRelatedData();
  engine::Routine CreatePaymentCards();
  engine::Routine CheckForPlaid();

  QPointer<PlatformWalletCanvas> platformWalletCanvas_;
  std::vector<QPointer<PaymentCard>> paymentCardList_;
};

}  // namespace wallet
