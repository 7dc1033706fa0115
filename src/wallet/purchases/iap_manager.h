#pragma once

#include "engine/scene/component.h"
#include "wallet/purchases/shop_type_id.h"

namespace wallet {

// What a purchase starts from. It may be gone before the purchase has ended.
class IPurchasable : public engine::Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  virtual foundation::ShopType ShopType() const = 0;
  virtual void PlayPurchaseAnimation() {}
};

// Runs one purchase at a time, from the button to the credited wallet. The store hears that a purchase is delivered
// only once the backend has credited it, so one that could not be reported comes back at the next start.
class IapManager {
 public:
  // Calling it again only fetches the catalogue again.
  static void InitializePurchasing();
  static bool IsInitialized();

  static void BuyIapItem(IPurchasable* item);
  static void RestorePurchase();
  static void ResetClickBooleans();

  // Null for what the shop does not sell. The records last for the run.
  static const ShopTypeId* ReturnShopTypeId(ShopType shopType);
  static const ShopTypeId* ReturnShopTypeId(const QString& productId);
  // 0 and empty while the store has not named a price.
  static float ReturnItemPrice(const ShopTypeId* item);
  static QString ReturnLocalizedItemPriceString(const ShopTypeId* item);
  // The scratch cards of a multiplier.
  static float ReturnItemQuantity(ShopType shopType);
  static QString ReturnItemProductId(ShopType shopType);

  static inline engine::Event<> OnItemsInitialized;
  static inline engine::Event<ShopType, bool /* success */> OnIapResultedAction;
};

}  // namespace wallet
