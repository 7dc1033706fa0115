#pragma once

#include "ui/controls/button.h"

namespace wallet {

class PlatformShopCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  // The list that scrolls.
  AUTHORED(QQuickItem*, contentRect)

 public:
  void ActivateCanvas();
  void DeactivateCanvas() { SetActive(false); }
};

// Covers everything while a purchase runs, and shows how it ended. A tap closes it at any time.
class ShopPaymentCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isWaiting)
  SHOWN(bool, isSuccess)
  AUTHORED(ui::Button*, overlayButton)
  AUTHORED(QObject*, celebration)

 public:
  void ActivateCanvas(engine::Callback<> onPaymentClosed);
  void Close();

 protected:
  void OnEnabled() override;

 private:
  void ShowResult(bool success);

  engine::Callback<> onPaymentClosed_;
};

}  // namespace wallet
