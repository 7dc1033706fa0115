#pragma once

#include <vector>

#include "ui/controls/button.h"
#include "wallet/shop/shop_page_swiper.h"
#include "wallet/shop/shop_swipeable.h"

namespace wallet {

// Holds the multiplier cards and the card that pays for an ad: as pages, or only the one to buy next.
class MultiplierItemsContainer : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  // From 1. The arrows and the dots follow these two; without pages there are none.
  SHOWN(int, page, 1)
  SHOWN(int, pageCount)
  TUNED(bool, havePageMechanic, true)
  AUTHORED(wallet::ShopPageSwiper*, shopPageSwiper)
  AUTHORED(ui::Button*, leftButton)
  AUTHORED(ui::Button*, rightButton)

 protected:
  void OnCreated() override { InitializeUi(); }
  void OnEnabled() override { OnActivated(); }

 private:
  void InitializeUi();
  void OnActivated();
  void OnPageChange(int opened) { page = opened; }
  void LeftButtonAction() { shopPageSwiper->OnSwipeButtonClicked(false); }
  void RightButtonAction() { shopPageSwiper->OnSwipeButtonClicked(true); }
  const IShopSwipeable* NextOnLadder() const;

  std::vector<IShopSwipeable*> swipeables_;
};

}  // namespace wallet
