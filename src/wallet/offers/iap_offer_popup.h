/*
 * Declares the popup for a single pack and the parameters that name the pack; without those
 * parameters the popup hides as soon as it opens.
 */
#pragma once

#include "overlays/popups/popup.h"
#include "wallet/shop/shop_items.h"

namespace wallet {

struct IapOfferPopupCustomParams : overlays::ICustomPopupParameters {
  explicit IapOfferPopupCustomParams(foundation::ShopType shopType) : ShopType(shopType) {}

  foundation::ShopType ShopType;
};

// Offers one pack, on a copy of its shop card.
class IapOfferPopup : public overlays::IPopup {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(wallet::BaseShopItem*, shopItem)
  AUTHORED(QQuickItem*, shopItemContainer)
  AUTHORED(ui::Button*, buyButton)
  AUTHORED(ui::Button*, fadeButton)
  AUTHORED(ui::Button*, closeButton)
  AUTHORED(QObject*, opening)

 protected:
  engine::Routine Open() override;
  // Drops the card copy, so every opening builds its own.
  void OnDisabled() override;
};

}  // namespace wallet
