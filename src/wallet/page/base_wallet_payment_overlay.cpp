/*
 * Carries a page's back press up to the canvas, through the overlay around the page.
 */
#include "wallet/page/base_wallet_payment_overlay.h"

#include "engine/scene/items.h"
#include "wallet/page/platform_wallet_canvas.h"

namespace wallet {

void BaseWalletPaymentOverlay::ActivateOverlay(PlatformWalletCanvas* canvas) {
  // Stored before the overlay is shown, so that pages enabled by SetActive already have a canvas
  // to go back to.
  platformWalletCanvas_ = canvas;
  SetActive(true);
}

void BaseWalletPaymentOverlay::PageBackButtonAction() {
  if (platformWalletCanvas_) platformWalletCanvas_->OverlayBackButtonAction(this);
}

void BaseWalletPaymentPage::BackButtonAction() {
  if (!overlay_) overlay_ = engine::FindAbove<BaseWalletPaymentOverlay>(this);
  if (overlay_) overlay_->PageBackButtonAction();
}

}  // namespace wallet
