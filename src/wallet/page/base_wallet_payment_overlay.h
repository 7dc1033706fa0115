#pragma once

#include "engine/scene/component.h"
#include "ui/controls/button.h"

namespace wallet {

class PlatformWalletCanvas;

// The pages of one kind of payout method. Its template starts hidden, since its pages read the method when shown.
class BaseWalletPaymentOverlay : public engine::Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  // Only the overlay in view listens.
  static inline engine::Event<> OnIdPageRequested;

  virtual void ActivateOverlay(PlatformWalletCanvas* canvas);
  void DeactivateOverlay() { SetActive(false); }
  void PageBackButtonAction();

 protected:
  void OnEnabled() override { ListenWhileActive(OnIdPageRequested, this, &BaseWalletPaymentOverlay::OnIdPageRequest); }
  virtual void OnIdPageRequest() = 0;

 private:
  QPointer<PlatformWalletCanvas> platformWalletCanvas_;
};

class BaseWalletPaymentPage : public engine::Component {
  Q_OBJECT
  QML_ANONYMOUS
  AUTHORED(ui::Button*, backButton)

 public:
  virtual void ActivatePage() { SetActive(true); }
  void DeactivatePage() { SetActive(false); }
  // No flow calls it: a page finds the overlay around it.
  void Initialize(BaseWalletPaymentOverlay* overlay) { overlay_ = overlay; }

 protected:
  void OnEnabled() override { ListenWhileActive(backButton->OnClick, this, &BaseWalletPaymentPage::BackButtonAction); }

 private:
  void BackButtonAction();

  QPointer<BaseWalletPaymentOverlay> overlay_;
};

}  // namespace wallet
