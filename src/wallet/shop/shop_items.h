/*
 * Declares the shop's cards as one base class and small kinds that fill in its hooks. The base
 * leads from the authored product name to a price, a button state and a purchase through
 * IapManager. The kinds decide which amounts are shown, and some also when the product can be
 * bought or counts as owned.
 */
#pragma once

#include "ui/controls/button.h"
#include "wallet/purchases/iap_manager.h"

namespace wallet {

// A product's card, on the shop page or in an offer.
class BaseShopItem : public wallet::IPurchasable {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Use one of its kinds")
  SHOWN(QString, price)
  SHOWN(bool, canBuy, true)
  // Only a subscription can be.
  SHOWN(bool, isOwned)
  // The name of its ShopType.
  AUTHORED(QString, product)
  AUTHORED(ui::Button*, purchaseButton)
  // The popup has a buy button of its own.
  TUNED(bool, isOffer, false)

 public:
  // Read from the authored name on each call; price, amounts and product id are all looked up by
  // it.
  foundation::ShopType ShopType() const override;
  void PurchaseButtonAction();

 protected:
  void OnEnabled() override;

  // Decides both canBuy and whether PurchaseButtonAction() goes through, so an override that
  // returns false also stops the tap.
  virtual bool IsItemValidToBuy() const { return true; }
  virtual bool IsOwned() const { return false; }
  // Runs on being enabled and again at each subscription update, so an override must bear being
  // repeated.
  virtual void SetAmountText() {}
  // An override has to call this one as well, or canBuy and isOwned are no longer refreshed.
  virtual void CheckPurchaseButton();

  QString ShopId() const { return IapManager::ReturnItemProductId(ShopType()); }
  QString QuantityText(ShopTransactionType kind) const;

 private:
  void ShowPrice();
};

class ShopZintoItem : public wallet::BaseShopItem {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, amount)
  AUTHORED(QQuickItem*, amountText)

 public:
  void PlayPurchaseAnimation() override;

 protected:
  void SetAmountText() override { amount = QuantityText(ShopTransactionType::zinto); }
};

class ShopSkipAdsItem : public wallet::BaseShopItem {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, amount)

 protected:
  void SetAmountText() override { amount = QuantityText(ShopTransactionType::skip_ads); }
};

class ShopBundleItem : public wallet::BaseShopItem {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, zintoAmount)
  SHOWN(QString, skipAdsAmount)
  SHOWN(QString, jackpotTicketAmount)

 protected:
  void SetAmountText() override;
};

class ShopNoAdsItem : public wallet::BaseShopItem {
  Q_OBJECT
  QML_ELEMENT

 protected:
  bool IsItemValidToBuy() const override;
  bool IsOwned() const override;
};

}  // namespace wallet
