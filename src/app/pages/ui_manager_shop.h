/*
 * Ties the shop page to its canvas: the page type names the page, and activating or deactivating
 * it is passed straight to the canvas.
 */
#pragma once

#include "app/pages/page_handler.h"
#include "wallet/shop/shop_canvases.h"

namespace app {

class UIManagerShop : public app::PageHandler {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(wallet::PlatformShopCanvas*, platformShopCanvas)

 public:
  void Initialize() override;
  std::optional<foundation::PageType> Page() const override { return foundation::PageType::Shop; }
  void ActivatePage() override { platformShopCanvas->ActivateCanvas(); }
  void DeactivatePage() override { platformShopCanvas->DeactivateCanvas(); }
  bool OnBack() override;

 private:
  void OpenShopPage();

  // QPointer does not own the canvas; it turns null when the canvas is destroyed.
  QPointer<wallet::ShopPaymentCanvas> shopPaymentCanvas_;
};

}  // namespace app
