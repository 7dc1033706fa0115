#pragma once

#include "wallet/shop/shop_items.h"
#include "wallet/shop/shop_swipeable.h"
#include "wallet/shop/subscription_timers.h"

namespace wallet {

class ShopMultiplierItem : public wallet::BaseShopItem, public wallet::IShopSwipeable {
  Q_OBJECT
  QML_ELEMENT
  // The most that a card can multiply by.
  SHOWN(int, maxAmount)
  // Those that are left when it is owned, else those that it comes with.
  SHOWN(QString, scratchAmount, "0")
  AUTHORED(wallet::MultiplierItemsTimeContainer*, multiplierItemsTimeContainer)

 public:
  QQuickItem* Rect() override { return this; }
  bool IsIapItem() const override { return true; }
  QString ReturnProductId() const override { return ShopId(); }
  int ReturnBoughtCount() const override;

 protected:
  bool IsItemValidToBuy() const override;
  bool IsOwned() const override;
  void SetAmountText() override;
  void CheckPurchaseButton() override;

 private:
  engine::Task<> ShowMaxAmount();
  engine::Task<> ShowScratchAmount();
};

}  // namespace wallet
