/*
 * Opens the shop page, reporting where the player came from, and runs the overlay that covers a
 * purchase. The overlay starts out waiting, changes to a result when IapManager announces one, and
 * hands control back through the caller's callback when it is closed.
 */
#include "wallet/shop/shop_canvases.h"

#include "audio/sounds.h"
#include "engine/core/log.h"
#include "foundation/analytics/analytics_manager.h"
#include "platform/platform_manager.h"
#include "wallet/purchases/iap_manager.h"

namespace wallet {

void PlatformShopCanvas::ActivateCanvas() {
  SetActive(true);
  const QString fromPage = engine::NameOf(platform::PlatformManager::LastPlatformState());
  engine::log::Info("Shop icon event, from page parameter result: " + fromPage);
  foundation::AnalyticsManager::SendEvent(foundation::AnalyticsUtility::PlatformShopIconEventName,
                                          {{"from_page", fromPage}});
  contentRect->setProperty("contentY", 0);
}

void ShopPaymentCanvas::ActivateCanvas(engine::Callback<> onPaymentClosed) {
  onPaymentClosed_ = std::move(onPaymentClosed);
  // The state is reset before the overlay is activated, so it does not open on the result of the
  // last purchase.
  isWaiting = true;
  isSuccess = false;
  SetActive(true);
}

void ShopPaymentCanvas::Close() {
  SetActive(false);
  // The callback leaves the member before it runs, so it can open the overlay again with a new
  // callback that is not overwritten.
  std::exchange(onPaymentClosed_, {})();
}

void ShopPaymentCanvas::OnEnabled() {
  ListenWhileActive(overlayButton->OnClick, this, &ShopPaymentCanvas::Close);
  // A result that arrives after a tap has closed the overlay is not shown here.
  ListenWhileActive(IapManager::OnIapResultedAction, this, [this](ShopType, bool success) { ShowResult(success); });
}

void ShopPaymentCanvas::ShowResult(bool success) {
  isWaiting = false;
  isSuccess = success;
  audio::Sound(success ? "Wallet/purchased" : "Wallet/notPurchased").Play();
  if (success) Play(celebration);
}

}  // namespace wallet
