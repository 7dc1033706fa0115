/*
 * Creates the payment canvas and plugs the shop's entry points into the navigator, so other
 * features can open the shop or a payment without knowing this class. The canvas has to be made
 * first, since one entry is bound to it.
 */
#include "app/pages/ui_manager_shop.h"

#include "app/pages/ui_manager.h"
#include "engine/scene/scene.h"
#include "platform/navigator.h"
#include "platform/platform_manager.h"
#include "wallet/offers/iap_offer_controller.h"

namespace app {

using foundation::PageType;
using wallet::ShopPaymentCanvas;

void UIManagerShop::Initialize() {
  // Above the popups, since a purchase can start in one.
  shopPaymentCanvas_ = engine::Instantiate<ShopPaymentCanvas>("Wallet/ShopPaymentCanvasView", engine::Layer::Effect);

  platform::Navigator& navigator = platform::Navigator::Current();
  navigator.OpenShopPage = {this, &UIManagerShop::OpenShopPage};
  navigator.OpenShopPaymentCanvas = {shopPaymentCanvas_.data(), &ShopPaymentCanvas::ActivateCanvas};
  navigator.CheckSkipAdsOffers = {this, &wallet::IapOfferController::CheckSkipAdsOffers};
}

bool UIManagerShop::OnBack() {
  // The pointer is null before Initialize and again if the canvas is destroyed, so both cases let
  // back pass on.
  if (!shopPaymentCanvas_ || !shopPaymentCanvas_->IsActive()) return false;
  shopPaymentCanvas_->Close();
  return true;
}

void UIManagerShop::OpenShopPage() {
  // A request made while the shop is already showing does nothing.
  if (platform::PlatformManager::CurrentPageType() != PageType::Shop) Ui().OpenTargetPage(PageType::Shop);
}

}  // namespace app
